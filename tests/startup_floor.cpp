// The least a program of this kind does: open in.csv, read two lines and
// print them. Built as the program is, it pays the same start-up of the C and
// C++ runtimes, and the cost test bounds the program's start-up against it.

#include <fstream>
#include <iostream>
#include <string>

int main()
{
    std::ifstream in("in.csv");
    std::string line;
    for (int i = 0; i < 2 && std::getline(in, line); ++i) {
        std::cout << line << std::endl;
    }
    return std::cout ? 0 : 1;
}
