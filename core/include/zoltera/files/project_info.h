// What identifies the project a calculation belongs to, as the engineer
// gives it: printed in the report's header, kept with the calculation and
// saved with it.
#pragma once

#include <string>

namespace zoltera {

struct ProjectInfo {
    std::string name;       // "Residencial Los Olivos, fase 2"
    std::string address;    // of the building
    std::string client;
    std::string author;     // the engineer who signs the calculation
    std::string reference;  // the office's own reference

    bool empty() const {
        return name.empty() && address.empty() && client.empty() && author.empty() &&
               reference.empty();
    }
    bool operator==(const ProjectInfo&) const = default;
};

}  // namespace zoltera
