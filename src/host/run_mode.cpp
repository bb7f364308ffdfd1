/*
 * Turns the command line into a run mode and a window handle. The program's extension sets the
 * mode first, and a recognised switch then replaces it; an unknown or too short first argument
 * leaves the default.
 */
#include "host/run_mode.h"

#include "base/temp_files.h"
#include "host/utils.h"

namespace vis {

TRunMode DefaultRunMode(std::string_view programPath) {
  const auto dot = programPath.rfind('.');
  // The extension keeps its dot; a path without any dot gives an empty one and so configures.
  const std::string_view ext =
      dot == std::string_view::npos ? std::string_view{} : programPath.substr(dot);
  return UpperCaseAscii(ext) == ".EXE" ? TRunMode::rmStandalone : TRunMode::rmConfigure;
}

TRunMode ChooseRunMode(std::string_view programPath, std::span<const std::string> args) {
  TRunMode mode = DefaultRunMode(programPath);
  if (args.empty() || args[0].size() < 2)
    return mode;
  // Only two characters are compared, so "/save" acts as "/S" and "preview" as "PR".
  const std::string sw = UpperCaseAscii(std::string_view(args[0]).substr(0, 2));
  static constexpr struct {
    const char *Keyword;
    TRunMode Mode;
  } kSwitches[] = {
      {"/S", TRunMode::rmSaver},           {"-S", TRunMode::rmSaver},
      {"/P", TRunMode::rmPreview},         {"-P", TRunMode::rmPreview},
      {"/C", TRunMode::rmConfigure},       {"-C", TRunMode::rmConfigure},
      {"PR", TRunMode::rmConfigureNoSave}, {"/A", TRunMode::rmChangePassword},
      {"-A", TRunMode::rmChangePassword},  {"SP", TRunMode::rmShowNoSettings},
  };
  for (const auto &s : kSwitches)
    if (sw == s.Keyword)
      mode = s.Mode;
  return mode;
}

THostWindow WindowHandleArgument(std::span<const std::string> args) {
  // args[1] is the second argument, because the program path is not in args.
  return args.size() < 2 ? 0 : ParseLeadingInteger(args[1]);
}

void StartTempFileMarker() {
  SetTempFileMarker(std::string(kTempFileMarkerBase) + std::string(kTempFileMarkerSaverSuffix));
}

} // namespace vis
