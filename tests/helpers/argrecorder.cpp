// Writes the arguments it was started with to standard output as one JSON
// array of strings, then exits with status 0: tests check with it what a
// component passes to a program it starts.
#include "jsontext.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::fputs((jsonArguments(argc, argv) + "\n").c_str(), stdout);
    return 0;
}
