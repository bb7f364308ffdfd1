/*
 * Prints an XScreenSaver description of a saver file to stdout, made from the scene's texts and
 * timer interval. Texts from the scene are converted to UTF-8 and then escaped before they enter
 * the template, so special characters in a name or About line cannot break the XML. The interval,
 * in milliseconds, becomes the default of the delay slider, which counts in microseconds.
 */
#include "tool/cmd_hack_xml.h"

#include "base/ansi_text.h"
#include "tool/scene_loader.h"
#include "tool/tool_common.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace vis::tool {

namespace {
struct HackXmlOptions {
  LoadOptions Load;
  std::string Name, Label, Command;
};

// Goes through the input once, so the ampersands it adds are not escaped again. The apostrophe is
// left alone because the template puts attribute values in double quotes.
std::string Escape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

// Each line, the last included, ends in a newline and an empty list gives an empty text, so the
// results can be joined without separators.
std::string Lines(const std::vector<AnsiString> &lines) {
  std::string out;
  for (const AnsiString &line : lines)
    out += Escape(AnsiToUtf8(line)) + "\n";
  return out;
}

int RunHackXml(HackXmlOptions &o) {
  o.Load.NoSprites = true; // the texts and the speed are enough
  const LoadedScene loaded = LoadSceneForTool(o.Load);
  const TKinetorama &s = *loaded.Scene;
  const std::string label = o.Label.empty() ? o.Name : o.Label;
  // XScreenSaver leaves out an option whose value is the default: the scene's own
  // speed, so that an untouched slider keeps the one "vistrelle config" saved.
  const int64_t delay = static_cast<int64_t>(std::max(s.TimerInterval, 1)) * 1000;
  // The slider's range stretches to include the default. An interval of 40 gives 40000 and the
  // usual 10000 to 1000000; 5 gives 5000 and lowers the low end to it; 2000 gives 2000000 and
  // raises the high end. An interval of zero or less counts as 1, so the default is at least 1000.
  const int64_t low = std::min<int64_t>(10'000, delay), high = std::max<int64_t>(1'000'000, delay);
  std::string about;
  if (!s.SceneName.empty() && s.SceneName != "NONAME") // the authoring tool's default
    about += Escape(AnsiToUtf8(s.SceneName)) + "\n\n";
  if (!s.AboutCaption.empty())
    about += Escape(AnsiToUtf8(s.AboutCaption)) + "\n";
  about += Lines(s.AboutLines1);
  // The label only introduces the address, so without an address both are left out.
  if (!s.AboutAddress.empty())
    about += Escape(AnsiToUtf8(s.AboutLabel)) + " " + Escape(AnsiToUtf8(s.AboutAddress)) + "\n";
  about += Lines(s.AboutLines2);
  // The doubled percent sign prints as a single one, the place where XScreenSaver puts the
  // slider's value. The "saved" sound option has no arg-set, so choosing it adds no argument and
  // the configured sound stays in force. The c_str() pointers of temporary strings are valid
  // because those strings live until the whole printf call ends.
  std::printf(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n"
      "<screensaver name=\"%s\" _label=\"%s\">\n\n"
      "  <command arg=\"--root\"/>\n\n"
      "  <number id=\"delay\" type=\"slider\" arg=\"--delay %%\"\n"
      "          _label=\"Speed\" _low-label=\"Slow\" _high-label=\"Fast\"\n"
      "          low=\"%lld\" high=\"%lld\" default=\"%lld\" convert=\"invert\"/>\n\n"
      "  <select id=\"sound\">\n"
      "    <option id=\"saved\" _label=\"Sound as vistrelle config keeps it\"/>\n"
      "    <option id=\"on\" _label=\"Sound on\" arg-set=\"--sound\"/>\n"
      "    <option id=\"off\" _label=\"Sound off\" arg-set=\"--no-sound\"/>\n"
      "  </select>\n\n"
      "  <boolean id=\"showfps\" _label=\"Show frame rate\" arg-set=\"--fps\"/>\n\n"
      "  <_description>\n%s\nA Vistrelle saver. %s\n  </_description>\n"
      "</screensaver>\n",
      Escape(o.Name).c_str(), Escape(label).c_str(), static_cast<long long>(low),
      static_cast<long long>(high), static_cast<long long>(delay), about.c_str(),
      o.Command.empty()
          ? ""
          : ("Its saved speed and sound are set with \"" + Escape(o.Command) + "\".").c_str());
  return kExitOk;
}
} // namespace

void AddHackXmlCommand(CLI::App &app, int &exitCode) {
  // Parsing fills these options later, and the callback's copy of the pointer keeps them alive
  // until RunHackXml has used them.
  auto opts = std::make_shared<HackXmlOptions>();
  CLI::App *cmd = app.add_subcommand(
      "hack-xml", "Print the XScreenSaver hack description of a saver file: its options "
                  "(speed, sound, frame rate) and the scene's name and About text");
  cmd->add_option("FILE", opts->Load.File, "saver file")->required();
  cmd->add_option("--name", opts->Name, "the hack's program name")->required();
  cmd->add_option("--label", opts->Label, "the name XScreenSaver lists (default: --name)");
  cmd->add_option("--config-command", opts->Command,
                  "the command that sets the saved speed and sound, for the description");
  cmd->callback([opts, &exitCode] { exitCode = RunHackXml(*opts); });
}

} // namespace vis::tool
