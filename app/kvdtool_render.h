// kvdtool render: a PNG picture of the whole map, drawn from a tile sheet.
#pragma once

// Runs "kvdtool render ..." (argv[1] is "render") and gives the exit status:
// 0 written, 1 a file could not be used, 2 wrong usage.
int RunRenderCommand(int argc, char** argv);
