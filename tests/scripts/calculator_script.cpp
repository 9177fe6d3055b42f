// Runs scripts of a user's actions on the core's calculators
// (script_runner.h) and prints what the screen shows after each:
//   calculator_script                read scripts, one a line, from stdin
//   calculator_script --random SEED N   print N random scripts
#include <iostream>
#include <string>

#include "script_runner.h"

int main(int argc, char** argv) {
    using namespace zoltera::scripts;
    if (argc == 4 && std::string(argv[1]) == "--random") {
        for (const std::string& line :
             random_scripts(static_cast<unsigned>(std::stoul(argv[2])), std::stoi(argv[3]))) {
            std::cout << line << "\n";
        }
        return 0;
    }
    Sessions sessions;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string problem;
        const auto script = read_script(line, problem);
        if (!script) {
            std::cerr << "calculator_script: " << problem << "\n";
            return 2;
        }
        std::cout << sessions.run(*script) << "\n";
    }
    return 0;
}
