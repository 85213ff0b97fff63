#include "mathsim/TriangulateSwitches.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace triangulate_switches {

// Triangle reads a number as the run of digits and dots that follows its letter.
std::string TakeNumber(const char* switches, std::size_t& at)
{
    std::string number;
    while (switches[at + 1] != '\0' &&
           ((switches[at + 1] >= '0' && switches[at + 1] <= '9') || switches[at + 1] == '.'))
        number += switches[++at];
    return number;
}

bool ReadNumber(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(value);
}

} // namespace triangulate_switches

bool TriangulateSwitches::Parse(const char* switches)
{
    for (std::size_t at = 0; switches[at] != '\0'; ++at) {
        const char letter = switches[at];
        switch (letter) {
        case '-':
            break;
        case 'p':
            planarGraph = true;
            break;
        case 'z':
            zeroBased = true;
            break;
        case 'e':
            edges = true;
            break;
        case 'n':
            neighbours = true;
            break;
        case 'P':
            noOutputSegments = true;
            break;
        case 'B':
            noMarkers = true;
            break;
        case 'Y':
            ++noSteinerOnSegments;
            break;
        case 'Q':
            quiet = true;
            break;
        case 'F':
        case 'V':
        case 'i':
        case 'l':
        case 's':
        case 'C':
            break;
        case 'a': {
            const std::string number = triangulate_switches::TakeNumber(switches, at);
            if (number.empty()) {
                regionAreas = true;
                break;
            }
            if (!triangulate_switches::ReadNumber(number, maxArea) || maxArea <= 0.0) {
                error = "the maximum area must be a positive number";
                return false;
            }
            fixedArea = true;
            break;
        }
        case 'S': {
            // S alone allows no point, as in the generator.
            const std::string number = triangulate_switches::TakeNumber(switches, at);
            double limit = 0.0;
            if (!number.empty() &&
                (!triangulate_switches::ReadNumber(number, limit) || limit > 2147483647.0)) {
                error = "the most points to add must be a whole number";
                return false;
            }
            maxAddedPoints = int(limit);
            break;
        }
        case 'q': {
            quality = true;
            const std::string number = triangulate_switches::TakeNumber(switches, at);
            if (number.empty())
                break;
            if (!triangulate_switches::ReadNumber(number, minAngle) || minAngle >= 60.0) {
                error = "the minimum angle must be a number below 60 degrees";
                return false;
            }
            break;
        }
        default:
            error = std::string("switch '") + letter + "' is not supported";
            return false;
        }
    }
    return true;
}
