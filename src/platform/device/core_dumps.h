#pragma once
// Secrets in memory (the save key, a cloud password) would be written in
// clear into a core file of the process: once one is loaded, the process
// makes none (and cannot be read by a debugger of the same user).

void keep_secrets_out_of_core_files();
