/*
 * Finds the scene inside the program's own file by way of an 8-byte trailer, has the scene load
 * itself from there, then lets the saved settings override what the container brought. Settings
 * come last for that reason.
 */
#include "host/load_scene.h"

#include "base/errors.h"
#include "base/stream.h"
#include "host/settings.h"

#include <memory>

namespace vis {

void LoadSceneAndSettings(THostState &state, IHostScene &scene, ISettingsStore &settings,
                          const std::function<void(const std::string &text)> &errorBox) {
  try {
    {
      auto file = std::make_unique<TFileStream>(state.FileToRead());
      // In a file of 100 bytes the trailer starts at 92.
      const int64_t trailer = file->Size() - 8;
      if (trailer < 0)
        throw TReadError("the file has no trailer");
      file->Seek(trailer);
      if (trailer > kLargeSaverPreviewLimit && state.RunMode == TRunMode::rmPreview)
        scene.SetLoadSprites(false);
      uint8_t offsetBytes[4];
      if (file->Read(offsetBytes, 4) != 4)
        throw TReadError("the trailer cannot be read");
      // Little-endian: the bytes 10 27 00 00 (hex) give 10000. The top byte is shifted as unsigned
      // to keep it out of an int's sign bit.
      const int32_t sceneOffset =
          static_cast<int32_t>(offsetBytes[0] | (offsetBytes[1] << 8) | (offsetBytes[2] << 16) |
                               (static_cast<uint32_t>(offsetBytes[3]) << 24));
      file->Seek(sceneOffset);
      if (state.RunMode != TRunMode::rmChangePassword)
        scene.LoadContainer(*file, &state.KeptScene);
      // TEndProgram does not derive from std::exception, so the handler below lets it through to
      // the caller.
      if (scene.LoadFailed())
        throw TEndProgram{0};
    }
    scene.RemoveMarkedSprites();
    ReadSettings(state, settings, scene);
  } catch (const std::exception &) {
    if (errorBox)
      errorBox("Cannot read data from file.");
  }
}

} // namespace vis
