#pragma once
// The start-up sequence of a run, step by step.

struct GameFlow;

// Adds the start-up steps to the flow, in their order.
void add_start_up_steps(GameFlow& flow);
