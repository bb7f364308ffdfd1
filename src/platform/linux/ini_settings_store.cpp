/*
 * Keeps settings in one text file that holds named sections of string and integer values. A read
 * runs from Load through ParseIniSettings to a TIniDocument that is searched and then dropped; a
 * change loads the document, edits it in memory and hands it to Store, which writes the whole text
 * anew. No document is cached between calls, so the file itself is the only shared state. The
 * escaping and unescaping helpers form pairs and must change together, or written names would no
 * longer read back.
 */
#include "platform/linux/ini_settings_store.h"

#include "base/hex_digit.h"
#include "base/stream.h"
#include "host/utils.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace vis {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return UpperCaseAscii(a) == UpperCaseAscii(b);
}

// Takes an unsigned byte so that bytes from 0x80 up, as in UTF-8 text, do not count as control
// characters and are written unchanged.
bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

void AppendHex2(std::string &out, unsigned char c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += kDigits[c >> 4];
  out += kDigits[c & 15];
}

// Brackets and '%' are escaped so that a path cannot be mistaken for the header's own syntax:
// "a[1]" becomes "a%5B1%5D".
std::string EscapeSection(std::string_view path) {
  std::string out;
  for (const char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsControl(c) || c == '%' || c == '[' || c == ']') {
      out += '%';
      AppendHex2(out, c);
    } else {
      out += ch;
    }
  }
  return out;
}

std::optional<std::string> UnescapeSection(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text; "%5" at the end rejects the whole name.
    if (i + 2 >= text.size())
      return std::nullopt;
    const int hi = HexDigitValue(text[i + 1]), lo = HexDigitValue(text[i + 2]);
    if (hi < 0 || lo < 0)
      return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += ch;
    } else if (IsControl(c)) {
      out += "\\x";
      AppendHex2(out, c);
    } else {
      out += ch;
    }
  }
  return out + '"';
}

// Reads a quoted string at pos; pos ends behind the closing quote.
std::optional<std::string> Unquote(std::string_view line, size_t &pos) {
  if (pos >= line.size() || line[pos] != '"')
    return std::nullopt;
  std::string out;
  for (size_t i = pos + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      pos = i + 1;
      return out;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    if (i + 1 >= line.size())
      return std::nullopt;
    const char e = line[++i];
    if (e == '\\' || e == '"') {
      // An 'x' escape takes exactly two digits, so "\x41B" reads as "AB". An unknown escape
      // rejects the string rather than being kept literally.
      out += e;
    } else if (e == 'x' && i + 2 < line.size()) {
      const int hi = HexDigitValue(line[i + 1]), lo = HexDigitValue(line[i + 2]);
      if (hi < 0 || lo < 0)
        return std::nullopt;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  // The text ended without a closing quote; pos is left where it was.
  return std::nullopt;
}

std::optional<std::pair<std::string, TSettingsValue>> ParseEntry(std::string_view line) {
  size_t pos = 0;
  auto name = Unquote(line, pos);
  if (!name || pos >= line.size() || line[pos] != '=')
    return std::nullopt;
  ++pos;
  constexpr std::string_view kDword = "dword:";
  if (line.substr(pos, kDword.size()) == kDword) {
    const std::string_view digits = line.substr(pos + kDword.size());
    // Exactly eight digits fit 32 bits, so the loop below cannot overflow.
    if (digits.size() != 8)
      return std::nullopt;
    uint32_t v = 0;
    for (const char c : digits) {
      const int d = HexDigitValue(c);
      if (d < 0)
        return std::nullopt;
      v = v * 16 + static_cast<uint32_t>(d);
    }
    // The bits are reinterpreted as signed: FFFFFFFF reads as -1, matching the unsigned cast in
    // FormatIniSettings.
    return std::pair{std::move(*name), TSettingsValue::Int(static_cast<int32_t>(v))};
  }
  // Nothing may follow the closing quote, not even a space.
  auto text = Unquote(line, pos);
  if (!text || pos != line.size())
    return std::nullopt;
  return std::pair{std::move(*name), TSettingsValue::String(std::move(*text))};
}

// A repeated name overwrites the value in place, so the last one in a file wins while the first
// one's position and spelling stay.
void SetValue(TIniDocument::TSection &section, std::string_view name, TSettingsValue value) {
  for (auto &[n, v] : section.Values)
    if (SameName(n, name)) {
      v = std::move(value);
      return;
    }
  section.Values.emplace_back(std::string(name), std::move(value));
}

} // namespace

TIniDocument::TSection *TIniDocument::Find(std::string_view path) {
  for (auto &s : Sections)
    if (SameName(s.Path, path))
      return &s;
  return nullptr;
}

const TIniDocument::TSection *TIniDocument::Find(std::string_view path) const {
  // The other overload only searches, so casting const away here modifies nothing.
  return const_cast<TIniDocument *>(this)->Find(path);
}

// The reference points into the Sections vector and holds only until another section is added.
TIniDocument::TSection &TIniDocument::FindOrAdd(std::string_view path) {
  if (TSection *s = Find(path))
    return *s;
  Sections.push_back({std::string(path), {}});
  return Sections.back();
}

// Comments and lines that do not parse leave no trace in the document, so the next Store writes
// the file without them.
TIniDocument ParseIniSettings(std::string_view text) {
  TIniDocument doc;
  TIniDocument::TSection *current = nullptr;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    if (line.empty() || line[0] == ';' || line[0] == '#')
      continue;
    if (line[0] == '[') {
      // Cleared before the header is checked: entries below a damaged header are dropped instead
      // of landing in the section above it.
      current = nullptr;
      if (line.back() != ']')
        continue;
      // A repeated header continues the existing section. FindOrAdd may move the sections, but
      // current is replaced at the same moment.
      if (auto path = UnescapeSection(line.substr(1, line.size() - 2)))
        current = &doc.FindOrAdd(*path);
      continue;
    }
    if (!current)
      continue;
    if (auto entry = ParseEntry(line))
      SetValue(*current, entry->first, std::move(entry->second));
  }
  return doc;
}

std::string FormatIniSettings(const TIniDocument &doc) {
  std::string out;
  for (const auto &section : doc.Sections) {
    if (!out.empty())
      out += '\n';
    out += '[' + EscapeSection(section.Path) + "]\n";
    for (const auto &[name, value] : section.Values) {
      out += Quote(name) + '=';
      if (value.Type == TSettingsValue::Kind::svInteger) {
        // The longest text is 6 + 8 characters and the terminator, 15 bytes; 40 gives
        // "dword:00000028".
        char buf[16];
        std::snprintf(buf, sizeof buf, "dword:%08X", static_cast<uint32_t>(value.Integer));
        out += buf;
      } else {
        out += Quote(value.Text);
      }
      out += '\n';
    }
  }
  return out;
}

TIniSettingsStore::TIniSettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path TIniSettingsStore::DefaultPath() {
  std::filesystem::path base;
  if (const char *xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
    base = xdg;
  else if (const char *home = std::getenv("HOME"); home && home[0] == '/')
    base = std::filesystem::path(home) / ".config";
  else
    return {};
  return base / "vistrelle" / "settings.ini";
}

std::optional<TIniDocument> TIniSettingsStore::Load() const {
  if (file_.empty())
    return std::nullopt;
  // A settings file that is not a regular file (a FIFO would block the start) reads as
  // unreadable; only a missing one is empty.
  std::error_code ec;
  // A missing file counts as an empty document, so the first write can create it. Failures below
  // give nullopt instead, which stops the writers before they replace a file they could not read.
  if (std::filesystem::status(file_, ec).type() == std::filesystem::file_type::not_found)
    return TIniDocument{};
  std::string text;
  try {
    TFileStream f(file_.string());
    if (f.Size() > static_cast<int64_t>(kMaxFileSize))
      return std::nullopt;
    text.resize(static_cast<size_t>(f.Size()));
    // Trims the text to the bytes really read, should the file have shrunk since its size was
    // taken.
    text.resize(f.Read(text.data(), text.size()));
  } catch (const std::exception &) {
    return std::nullopt;
  }
  return ParseIniSettings(text);
}

bool TIniSettingsStore::Store(const TIniDocument &doc) const {
  if (file_.empty())
    return false;
  std::error_code ec;
  const std::filesystem::path dir = file_.parent_path();
  // An error here is not checked, because mkstemp then fails for want of the folder.
  if (!dir.empty())
    std::filesystem::create_directories(dir, ec);
  std::string tmp = file_.string() + ".XXXXXX";
  // mkstemp fills in the X's of tmp itself, so tmp names the real file from here on.
  const int fd = mkstemp(tmp.data());
  if (fd < 0)
    return false;
  const std::string text = FormatIniSettings(doc);
  bool ok = true;
  // write may take only part of the text or be interrupted by a signal, so the loop goes on from
  // done until everything is out.
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      ok = false;
    else
      done += static_cast<size_t>(n);
  }
  // The data is flushed before the rename, so that a crash does not put an incomplete file under
  // the final name.
  if (ok && ::fsync(fd) != 0)
    ok = false;
  // Runs after a failed write too, so the descriptor is released on every path.
  if (::close(fd) != 0)
    ok = false;
  if (ok && std::rename(tmp.c_str(), file_.c_str()) != 0)
    ok = false;
  // On any failure the temporary file goes and the old settings stay as they were.
  if (!ok)
    ::unlink(tmp.c_str());
  return ok;
}

bool TIniSettingsStore::KeyExists(std::string_view keyPath) {
  const auto doc = Load();
  return doc && doc->Find(keyPath);
}

std::optional<TSettingsValue> TIniSettingsStore::ReadValue(std::string_view keyPath,
                                                           std::string_view name) {
  const auto doc = Load();
  if (!doc)
    return std::nullopt;
  const TIniDocument::TSection *section = doc->Find(keyPath);
  if (!section)
    return std::nullopt;
  for (const auto &[n, v] : section->Values)
    if (SameName(n, name))
      return v;
  return std::nullopt;
}

bool TIniSettingsStore::CreateKey(std::string_view keyPath) {
  auto doc = Load();
  if (!doc)
    return false;
  // An existing key counts as success without rewriting the file.
  if (doc->Find(keyPath))
    return true;
  doc->FindOrAdd(keyPath);
  return Store(*doc);
}

bool TIniSettingsStore::WriteString(std::string_view keyPath, std::string_view name,
                                    std::string_view value) {
  auto doc = Load();
  if (!doc)
    return false;
  // Creates the section when needed; an integer stored under this name becomes a string.
  SetValue(doc->FindOrAdd(keyPath), name, TSettingsValue::String(std::string(value)));
  return Store(*doc);
}

} // namespace vis
