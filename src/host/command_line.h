#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vis {

// The arguments of a Windows command line as the program reads them: separated by
// blanks and control characters; double quotes group blanks into an argument and are
// themselves dropped ("a b"c gives a bc). The first element is the program as started.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

} // namespace vis
