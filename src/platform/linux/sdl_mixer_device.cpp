/*
 * Plays sound files through SDL_mixer, keeping each open sound under an id. Opening picks a kind
 * from the type name or the file's first bytes, brings up the shared audio output on first need
 * and loads the sound; later calls find it by id. No callback tells when a sound ends, so Refresh
 * compares the sound with what the mixer now plays, and runs before the playing flag is relied on.
 * Positions are reckoned from the clock. Samples get a channel each, while music shares one stream
 * whose owner two globals record.
 */
#include "platform/linux/sdl_mixer_device.h"

#include "platform/linux/media_module.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace vis {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 2048;
constexpr int kMixChannels = 8;
// A decoded sound longer than this (about 25 minutes of CD-quality stereo) is refused.
constexpr size_t kMaxSampleBytes = size_t{256} << 20;

constexpr const char *kSoundFonts[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                       "/usr/share/sounds/sf2/default-GM.sf2"};

// Empty is a device opened without a file. Track goes straight to FFmpeg, and becomes Sampled once
// loaded.
enum class Kind { Empty, Sampled, Track, Music };

std::string Lower(std::string s) {
  // tolower is undefined for negative values, hence the unsigned char.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The kind of sound a device type opens; false for a type name no device has.
bool KindOfType(const std::string &type, Kind &kind, TMediaError &error) {
  const std::string t = Lower(type);
  if (t == "waveaudio")
    kind = Kind::Sampled;
  else if (t == "sequencer")
    kind = Kind::Music;
  else if (t == "avivideo" || t == "digitalvideo" || t == "mmmovie")
    kind = Kind::Track;
  else {
    // Real device types that cannot be played here get their own error: "CDAudio" gives
    // UnsupportedDeviceType, an unknown word InvalidDeviceName.
    static const std::array<const char *, 7> known = {"cdaudio", "dat", "other",    "overlay",
                                                      "scanner", "vcr", "videodisc"};
    error = std::find(known.begin(), known.end(), t) != known.end()
                ? TMediaError::UnsupportedDeviceType
                : TMediaError::InvalidDeviceName;
    return false;
  }
  return true;
}

// Without a type, MIDI files go to the sequencer and everything else is sampled.
Kind KindOfContents(const std::string &path) {
  std::array<char, 12> head{};
  std::ifstream in(path, std::ios::binary);
  in.read(head.data(), head.size());
  // Only the bytes really read are kept, so a short or unreadable file matches no signature and
  // counts as sampled. The size test below also keeps compare(8, ...) from throwing on short
  // input.
  const std::string h(head.data(), static_cast<size_t>(in.gcount()));
  if (h.rfind("MThd", 0) == 0 ||
      (h.size() == 12 && h.rfind("RIFF", 0) == 0 && h.compare(8, 4, "RMID") == 0))
    return Kind::Music;
  return Kind::Sampled;
}

// MIDI needs a sound font; the General MIDI font of the distribution unless the user
// chose one.
void ChooseSoundFont() {
  if (const char *chosen = std::getenv("SDL_SOUNDFONTS"); chosen && *chosen)
    return;
  const char *font = kSoundFonts[0];
  for (const char *candidate : kSoundFonts) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) {
      font = candidate;
      break;
    }
  }
  setenv("SDL_SOUNDFONTS", font, 0);
}

} // namespace

// One open device. It owns its chunks and music, which must be freed while the mixer is still
// open.
struct TSdlMixerDevice::Sound {
  Kind kind = Kind::Empty;
  std::vector<uint8_t> samples; // decoded by FFmpeg; `chunk` points into them
  Mix_Chunk *chunk = nullptr;
  Mix_Chunk *part = nullptr; // the rest of `chunk`, when playing resumes mid-way
  // What was last given to the channel, either chunk or part; a borrowed pointer used to recognise
  // our own playback.
  Mix_Chunk *current = nullptr;
  Mix_Music *music = nullptr;
  int channel = -1;
  uint32_t lengthMs = 0;
  uint32_t positionMs = 0; // while not playing
  uint32_t startedFrom = 0;
  // SDL tick count at the start of playback; with startedFrom it gives the running position.
  uint64_t startedAt = 0;
  bool playing = false;

  ~Sound() {
    // The part points into the chunk's buffer, so it goes first. The samples vector outlives this
    // body, so the chunk never points at freed memory here.
    FreePart();
    if (chunk)
      Mix_FreeChunk(chunk); // frees `samples` only when SDL_mixer loaded them itself
    if (music)
      Mix_FreeMusic(music);
  }
  void FreePart() {
    if (part)
      Mix_FreeChunk(part);
    part = nullptr;
  }
};

namespace {
// The sound whose music SDL_mixer plays; there is only one music stream.
TSdlMixerDevice *gMusicDevice = nullptr;
const void *gMusicSound = nullptr;
} // namespace

TSdlMixerDevice::TSdlMixerDevice() = default;

// Sounds are halted and freed before the mixer closes, as their chunks and music belong to it.
// SDL's audio is released only if OpenOutput succeeded, since its failure paths have already
// undone their own start.
TSdlMixerDevice::~TSdlMixerDevice() {
  for (auto &[id, sound] : sounds_)
    Halt(*sound);
  sounds_.clear();
  if (gMusicDevice == this)
    gMusicDevice = nullptr;
  if (output_ == Output::Open) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

std::string TSdlMixerDevice::AudioDriver() const {
  if (output_ != Output::Open)
    return {};
  const char *name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

TMediaError TSdlMixerDevice::OpenOutput() {
  if (output_ == Output::Open)
    return TMediaError::Ok;
  if (output_ == Output::Failed)
    return TMediaError::NoAudioDevice;
  // Marked as failed in advance, so every early return below leaves that state and later opens
  // fail at once without trying the driver again.
  output_ = Output::Failed;
  ChooseSoundFont();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return TMediaError::NoAudioDevice;
  // The dummy driver discards what it gets: no one would hear a sound.
  if (const char *driver = SDL_GetCurrentAudioDriver();
      !driver || std::string_view(driver) == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return TMediaError::NoAudioDevice;
  }
  Mix_Init(MIX_INIT_MID | MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return TMediaError::NoAudioDevice;
  }
  Uint16 format = 0;
  // The device may open with another rate or channel count than requested; the real values are
  // kept, because lengths and offsets are computed from them.
  if (Mix_QuerySpec(&rate_, &format, &channels_) == 0 || format != AUDIO_S16SYS || rate_ <= 0 ||
      channels_ <= 0) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return TMediaError::NoAudioDevice;
  }
  // A 16-bit sample takes 2 bytes, so a stereo frame takes 4.
  frameBytes_ = 2 * channels_;
  Mix_AllocateChannels(kMixChannels);
  output_ = Output::Open;
  return TMediaError::Ok;
}

// The type is checked first, then the file, then the output, so a missing file is reported as such
// even where there is no sound. The id is written only on success.
TMediaError TSdlMixerDevice::Open(const std::optional<std::string> &type,
                                  const std::optional<std::string> &element, TMediaDeviceId &id) {
  Kind kind = Kind::Empty;
  TMediaError error = TMediaError::Ok;
  if (type && !KindOfType(*type, kind, error))
    return error;
  if (!element && !type)
    return TMediaError::DeviceTypeRequired;
  if (element) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*element, ec))
      return TMediaError::FileNotFound;
    if (!type)
      kind = KindOfContents(*element);
  } else {
    kind = Kind::Empty; // a bare device: nothing to play
  }
  if (TMediaError e = OpenOutput(); e != TMediaError::Ok)
    return e;

  auto sound = std::make_unique<Sound>();
  sound->kind = kind;
  if (kind == Kind::Music) {
    sound->music = Mix_LoadMUS(element->c_str());
    if (!sound->music)
      return TMediaError::InvalidFile;
    const double seconds = Mix_MusicDuration(sound->music);
    // An unknown duration comes back negative and is stored as 0. The upper limit keeps the
    // milliseconds within 32 bits.
    sound->lengthMs = seconds > 0 && seconds < 1e6 ? static_cast<uint32_t>(seconds * 1000) : 0;
  } else if (kind != Kind::Empty) {
    if (kind == Kind::Sampled)
      sound->chunk = Mix_LoadWAV(element->c_str());
    // Reached by video tracks, and by sampled files that SDL_mixer cannot load itself.
    if (!sound->chunk) {
      try {
        sound->samples =
            MediaModule().DecodeSoundTrack(*element, rate_, channels_, kMaxSampleBytes);
      } catch (const std::bad_alloc &) {
        return TMediaError::OutOfMemory;
      } catch (const std::exception &) {
        return TMediaError::InvalidFile;
      }
      // The chunk borrows the samples without copying or converting them, which is why they were
      // decoded at the output's own rate and channel count.
      sound->chunk =
          Mix_QuickLoad_RAW(sound->samples.data(), static_cast<Uint32>(sound->samples.size()));
      if (!sound->chunk)
        return TMediaError::OutOfMemory;
    }
    sound->kind = Kind::Sampled;
    // Whole frames, then milliseconds, in 64 bits so the product cannot overflow: 1,000,000 bytes
    // of 4-byte frames at 44100 Hz are 250,000 frames, or 5668 ms.
    sound->lengthMs =
        static_cast<uint32_t>(uint64_t{sound->chunk->alen} / static_cast<uint64_t>(frameBytes_) *
                              1000 / static_cast<uint64_t>(rate_));
  }
  // Ids are never 0 and never one that is open.
  while (nextId_ == 0 || sounds_.count(nextId_))
    ++nextId_;
  id = nextId_++;
  sounds_[id] = std::move(sound);
  return TMediaError::Ok;
}

TSdlMixerDevice::Sound *TSdlMixerDevice::Find(TMediaDeviceId id) {
  auto it = sounds_.find(id);
  return it == sounds_.end() ? nullptr : it->second.get();
}

// Notices that a sound has ended. A busy channel is not proof enough, since the mixer hands free
// channels to other sounds; the chunk must match too. Music replaced by another sound's music also
// counts as ended.
void TSdlMixerDevice::Refresh(Sound &sound) {
  if (!sound.playing)
    return;
  const bool still =
      sound.kind == Kind::Music
          ? gMusicDevice == this && gMusicSound == &sound && Mix_PlayingMusic()
          : Mix_Playing(sound.channel) && Mix_GetChunk(sound.channel) == sound.current;
  if (still)
    return;
  sound.playing = false;
  sound.positionMs = sound.lengthMs; // played to its end
  sound.FreePart();
}

uint32_t TSdlMixerDevice::PositionOf(Sound &sound) {
  Refresh(sound);
  if (!sound.playing)
    return sound.positionMs;
  // Resumed from 2000 ms and running for 500 ms, a sound is at 2500 ms, but never past its length.
  const uint64_t elapsed = SDL_GetTicks64() - sound.startedAt;
  return static_cast<uint32_t>(std::min<uint64_t>(sound.startedFrom + elapsed, sound.lengthMs));
}

void TSdlMixerDevice::Halt(Sound &sound) {
  Refresh(sound);
  if (!sound.playing)
    return;
  // Must be read while playing is still set; afterwards PositionOf would return the old stored
  // value.
  sound.positionMs = PositionOf(sound);
  if (sound.kind == Kind::Music) {
    if (gMusicDevice == this && gMusicSound == &sound) {
      Mix_HaltMusic();
      gMusicDevice = nullptr;
      gMusicSound = nullptr;
    }
  } else if (Mix_GetChunk(sound.channel) == sound.current) {
    Mix_HaltChannel(sound.channel);
  }
  sound.playing = false;
  sound.FreePart();
}

TMediaError TSdlMixerDevice::Close(TMediaDeviceId id) {
  Sound *sound = Find(id);
  if (!sound)
    return TMediaError::InvalidDeviceId;
  Halt(*sound);
  sounds_.erase(id);
  return TMediaError::Ok;
}

// Starts from the stored position, which is where Stop left it. A sound already playing is left
// alone, and a device without a file succeeds silently.
TMediaError TSdlMixerDevice::Play(TMediaDeviceId id) {
  Sound *sound = Find(id);
  if (!sound)
    return TMediaError::InvalidDeviceId;
  Refresh(*sound);
  if (sound->playing || sound->kind == Kind::Empty)
    return TMediaError::Ok;
  const uint32_t from = sound->positionMs;
  if (sound->kind == Kind::Music) {
    // Starting music ends whatever music was playing, so the globals below then pass to this
    // sound.
    if (Mix_PlayMusic(sound->music, 0) != 0)
      return TMediaError::NoAudioDevice;
    if (from > 0 && from < sound->lengthMs)
      Mix_SetMusicPosition(from / 1000.0); // not every format can; it then starts over
    gMusicDevice = this;
    gMusicSound = sound;
  } else {
    // Milliseconds become whole frames before bytes, so the offset never splits a frame: 1500 ms
    // at 44100 Hz is 66,150 frames, or 264,600 bytes in stereo.
    const uint64_t offset =
        uint64_t{from} * static_cast<uint64_t>(rate_) / 1000 * static_cast<uint64_t>(frameBytes_);
    if (offset >= sound->chunk->alen && sound->chunk->alen > 0) {
      sound->positionMs = sound->lengthMs; // at its end there is nothing left to play
      return TMediaError::Ok;
    }
    Mix_Chunk *chunk = sound->chunk;
    if (offset > 0) {
      // A channel can only play a chunk from its start, so resuming uses a second chunk over the
      // remaining bytes of the same buffer.
      sound->part = Mix_QuickLoad_RAW(sound->chunk->abuf + offset,
                                      static_cast<Uint32>(sound->chunk->alen - offset));
      if (!sound->part)
        return TMediaError::OutOfMemory;
      chunk = sound->part;
    }
    // -1 takes the first free channel; the call fails when all are busy.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
      sound->FreePart();
      return TMediaError::NoAudioDevice;
    }
    sound->channel = channel;
    sound->current = chunk;
  }
  sound->startedFrom = from;
  sound->startedAt = SDL_GetTicks64();
  sound->playing = true;
  return TMediaError::Ok;
}

TMediaError TSdlMixerDevice::SeekToStart(TMediaDeviceId id) {
  Sound *sound = Find(id);
  if (!sound)
    return TMediaError::InvalidDeviceId;
  Halt(*sound);
  // Has to follow Halt, which stores the current position. The sound stays stopped until Play.
  sound->positionMs = 0;
  return TMediaError::Ok;
}

TMediaError TSdlMixerDevice::Stop(TMediaDeviceId id) {
  Sound *sound = Find(id);
  if (!sound)
    return TMediaError::InvalidDeviceId;
  Halt(*sound);
  return TMediaError::Ok;
}

// Asking for the position or mode also notices a finished sound. The value is left untouched on an
// error.
TMediaError TSdlMixerDevice::Status(TMediaDeviceId id, TMediaStatusItem item, uint32_t &value) {
  Sound *sound = Find(id);
  if (!sound)
    return TMediaError::InvalidDeviceId;
  switch (item) {
  case TMediaStatusItem::Length:
    value = sound->lengthMs;
    return TMediaError::Ok;
  case TMediaStatusItem::Position:
    value = PositionOf(*sound);
    return TMediaError::Ok;
  case TMediaStatusItem::Mode:
    Refresh(*sound);
    value = static_cast<uint32_t>(sound->playing ? TMediaMode::Playing : TMediaMode::Stopped);
    return TMediaError::Ok;
  }
  return TMediaError::UnsupportedFunction;
}

} // namespace vis
