/*
 * Passes the command line to program_start; its result becomes the exit status.
 */
#include "app/program.h"

int main(int argc, char** argv) { return app::program_start(argc, argv); }
