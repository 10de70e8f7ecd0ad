/*
 * Passes the command line to app_kjor and does nothing else.
 */
#include "lib/app.hpp"

int main(int argc, char** argv) { vuzuv::app_kjor(argc, argv); }
