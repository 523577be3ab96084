#pragma once
// Gives the heap's free memory back to the system, after a big job (reading
// a word list) left many freed blocks that the game will not need soon.
void return_free_memory();
