/*
 * Checks a saver file against its stored checksum and reports the outcome as text or as one JSON
 * object. RunCheck takes its figures from ComputeFileChecksum and only picks the wording; the exit
 * code is the same for both kinds of output.
 */
#include "tool/cmd_check.h"

#include "base/stream.h"
#include "scenefile/file_checksum.h"
#include "tool/tool_common.h"

#include <cstdio>
#include <memory>

namespace vis::tool {

namespace {
constexpr int64_t kTrailerSize = 8; // scene offset and checksum

struct CheckOptions {
  std::string File;
  bool Json = false;
};

int RunCheck(const CheckOptions &o) {
  std::unique_ptr<TFileStream> file;
  try {
    file = std::make_unique<TFileStream>(o.File);
  } catch (const std::exception &e) {
    // A file that cannot be opened is a usage error, kept apart from one that opens but is
    // corrupted.
    throw UsageError(e.what());
  }
  const FileChecksumResult r = ComputeFileChecksum(*file);
  if (o.Json) {
    nlohmann::ordered_json j;
    j["FileLength"] = r.FileLength;
    j["SceneOffset"] = r.SceneOffset;
    j["StoredChecksum"] = r.StoredChecksum;
    j["ComputedChecksum"] = r.ComputedChecksum;
    // A file shorter than its trailer has no complete stored checksum, so five bytes give false
    // whatever Ok() says.
    j["Ok"] = r.Ok() && r.FileLength >= kTrailerSize;
    PrintJson(j);
  } else if (r.FileLength < kTrailerSize) {
    // The order of the tests matters: length comes before Ok() for the same reason, and
    // TooManyBlocks comes before the plain mismatch so that the more exact cause is printed.
    std::printf("corrupted: too short to be a saver file (%lld bytes; its trailer alone has 8)\n",
                static_cast<long long>(r.FileLength));
  } else if (r.Ok()) {
    std::printf("ok: checksum 0x%08X matches (%lld bytes, scene at %d)\n", r.ComputedChecksum,
                static_cast<long long>(r.FileLength), r.SceneOffset);
  } else if (r.TooManyBlocks) {
    std::printf("corrupted: the file is longer than the check covers (%lld bytes)\n",
                static_cast<long long>(r.FileLength));
  } else {
    std::printf("corrupted: stored checksum 0x%08X, computed 0x%08X (%lld bytes)\n",
                r.StoredChecksum, r.ComputedChecksum, static_cast<long long>(r.FileLength));
  }
  // Must stay the same condition as the JSON "Ok" field, or scripts would see the two disagree.
  return r.Ok() && r.FileLength >= kTrailerSize ? kExitOk : kExitSceneError;
}
} // namespace

void AddCheckCommand(CLI::App &app, int &exitCode) {
  // Shared with the callback, which runs only once the command line is parsed.
  auto opts = std::make_shared<CheckOptions>();
  CLI::App *cmd = app.add_subcommand("check", "Check a saver file's integrity (its checksum)");
  cmd->add_option("FILE", opts->File, "saver file")->required();
  cmd->add_flag("--json", opts->Json, "print one JSON object");
  cmd->callback([opts, &exitCode] { exitCode = RunCheck(*opts); });
}

} // namespace vis::tool
