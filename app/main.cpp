/*
 * Passes the arguments after the program name to Launcher::run and returns its result as the exit
 * code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Launcher.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Launcher::run(args, Launcher::executablePath(argv[0]), std::cout, std::cerr);
}
