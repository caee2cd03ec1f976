/*
 * Hands the command line to App::Main and exits with its result.
 */
#include "app/App.h"

int main(int argc, char** argv) { return Lexiweave::App::Main(argc, argv); }
