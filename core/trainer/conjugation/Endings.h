// The one test every rule about verb endings uses: the last three characters
// of a text, or the whole text when it is shorter, compared byte for byte and
// case-sensitively. "Amare" ends in "are"; "AMARE", "are " and "re" do not.
#pragma once

#include <string_view>

constexpr std::string_view LastThree(std::string_view text)
{
    return text.size() <= 3 ? text : text.substr(text.size() - 3);
}

constexpr bool EndsIn(std::string_view text, std::string_view ending)
{
    return LastThree(text) == ending;
}
