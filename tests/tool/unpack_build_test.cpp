// unpack then build: every format version comes back byte for byte (plain) or with the
// same decoded record (compressed); hostile descriptions and existing outputs are refused.
#include "base/byte_writer.h"
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/audio_file.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/motion/start_and_finish.h"
#include "engine/sprite.h"
#include "scenefile/container.h"
#include "scenefile/container_writer.h"
#include "scenefile/record_fixtures.h"
#include "scenefile/saver_file.h"
#include "scenefile/scene_writer.h"
#include "support/gif_encode.h"
#include "tool_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace vis {
namespace {

namespace fs = std::filesystem;
using namespace vis::testing;
using test::RunTool;

// Clears whatever an earlier run left under this name, then creates the parent folder alone. The
// returned path itself does not exist yet, so a caller that wants a folder there has to create it
// before writing into it.
fs::path Scratch(const std::string &name) {
  const fs::path p = fs::path(TEST_OUTPUT_DIR) / "unpack-build" / name;
  fs::remove_all(p);
  fs::create_directories(p.parent_path());
  return p;
}

// Stream buffer iterators copy raw bytes, so white space and zero bytes are kept. A file that
// cannot be opened gives an empty result and no error, so a missing output shows up as a failed
// comparison in the caller.
Bytes Slurp(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), {});
}

// The stream is a temporary that closes at the end of the statement, so a tool started on the next
// line finds the whole text on disk.
void Spit(const fs::path &p, const std::string &text) {
  std::ofstream(p, std::ios::binary) << text;
}

// A 2 x 2 GIF of two colours.
Bytes TinyGif() {
  return test::EncodeGif(2, 2, {0xFF0000, 0x0000FF},
                         {{.width = 2, .height = 2, .indices = {0, 1, 1, 0}}});
}

// Gives the callable a fresh writer and returns what it wrote, so a fixture can spell out a block
// field by field where the block is assigned.
Bytes Encoded(auto write) {
  ByteWriter w;
  write(w);
  return w.Take();
}

// A clip record: the tool opens no clips (it has no temporary folder), so the clip's
// bytes need not be a playable file.
Bytes ClipRecord() {
  return Encoded([](ByteWriter &w) {
    w.CountedString("C:\\clips\\wave.avi");
    // Equals the number of bytes written next: 4 + 4 + 4 = 12. It has to change together with
    // them.
    w.Int32(12);
    w.Bytes(Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '});
  });
}

// A scene with every kind of frame that format v can store, sounds, dialog texts and
// non-zero unused fields (written through the kept blocks).
std::unique_ptr<TKinetorama> FixtureScene(int32_t v, const fs::path &soundFile) {
  // The version decides only whether the media frames are added below. The other fields are set
  // for each version, and WriteSceneRecord gets the same version from the callers.
  auto s = std::make_unique<TKinetorama>();
  s->TimerInterval = 40;
  s->BackgroundPicture.LoadFromBitmapFile(SolidBitmapFile(8, 6, 0x123456));
  s->LoopLength = 500;
  s->BackgroundMode = 2;
  s->BackgroundName = "back.bmp";
  s->BackgroundPlacement = 3;
  // The first two names share a last part, so unpacking has to number one of them. The others
  // climb out of the folder, and the last also mixes both kinds of slash and hides a control byte.
  // The escape \x01 ends before the h, which is no hex digit, so the byte has the value 1.
  for (const char *name : {"C:\\snd\\bell.wav", "D:\\other\\bell.wav", "..\\..\\quiet.wav",
                           "../..\\.\x01hidden.wav"}) {
    auto audio = std::make_unique<TAudioFile>();
    audio->StoredName = name;
    // The quiet sound gets no source file, which gives the fixture one entry without data: unpack
    // must report size 0 for it and name no sound file.
    if (std::string(name).find("quiet") == std::string::npos)
      audio->FileName = soundFile.string(); // the data comes from this file
    audio->DeviceType = 7;
    audio->AddItem(10, 20, true);
    s->AudioFiles.push_back(std::move(audio));
  }
  s->DialogCaption = "Caption \xE9t\xE9"; // Windows-1252 accents
  s->DialogLines1 = {"one", "two"};
  s->SupportAddress = "http://example.org";
  s->ShowGoButton = true;
  s->AboutLines2 = {"b", "c"};
  s->AboutFontSize = 11;
  s->ShowAboutOnExit = true;
  s->SceneName = "Night";
  s->LoopLimit = 3;
  s->CloseAfterLoops = true;
  s->SpareValue = 5;
  s->BackgroundColor = TColor(0x7F7F7F);
  s->BackgroundCornerRadius = 12;
  s->Stored.AfterSounds = Encoded([](ByteWriter &w) { w.CountedString("old"); });
  s->Stored.BeforeDialog = Encoded([](ByteWriter &w) {
    w.Int32(7);
    w.StringList({"x", "y"});
    w.Byte(1);
    w.CountedString("z");
    w.Int32(-9);
  });
  s->Stored.DialogByte = Bytes{3};
  // Fourteen bytes, so 28 hex digits in the description. The test that replaces this block with
  // zeros relies on that length.
  s->Stored.AfterSceneName2 = Bytes{1, 2, 0, 0, 0, 3, 0, 0, 0, 4, 5, 0, 0, 0};
  s->Stored.Format14Block = Bytes{9, 8, 7};

  int32_t index = 0;
  TSprite &star = s->AddSprite(index);
  star.Name = "Star";
  star.KeepMotion = true;
  star.Windows().push_back(std::make_unique<TStartAndFinish>());
  star.Windows().back()->StartTick = 2;

  TFrame &picture = star.AddFrame();
  picture.Kind = fkPicture;
  picture.Picture->LoadFromBitmapFile(SolidBitmapFile(4, 3, 0xFF0000));
  picture.PictureStored = true;
  picture.Width = 4;
  picture.Height = 3;
  picture.FileName = "C:\\pics\\red.bmp";
  picture.Stored.AuthoringBitmap = Bytes{'B', 'M', 1, 2, 3};
  picture.Stored.UnusedByte = 5;
  // The length is part of the contract with the tests: frame12 below writes 2 * 1212 hex digits
  // for the same block. A non-zero fill makes a lost block visible.
  picture.Stored.Format12Block = Bytes(1212, 0x5A);
  picture.ParamGroup1.Text2 = "group";
  picture.ParamGroup2.Data[427] = 0x5A;

  TFrame &text = star.AddFrame();
  text.Kind = fkText;
  text.Text = "Hello";
  text.FontName = "Liberation Sans";
  text.FontHeight = -14;
  text.TransparentX = 1;

  TFrame &shape = star.AddFrame();
  shape.Kind = fkRectangle;
  shape.Width = 5;
  shape.Height = 6;
  shape.ShapeBackColor = TColor(0x336699);
  shape.ShapeCornerRadius = 2;

  TFrame &line = star.AddFrame();
  line.Kind = fkLine;
  line.Width = 9;
  line.Height = 9;
  line.LineStart = {1, 2};
  line.LineEnd = {7, 8};
  line.ShapeBorderWidth = 2;

  // These frames follow the four above, so they get the indices 4 (JPEG), 5 (GIF) and 6 (clip)
  // that the tests look up. Adding a frame before them would shift those indices and the numbers
  // in the unpacked file names.
  if (v > 14) {
    struct Media {
      int32_t Format;
      Bytes Data;
      int32_t Size;
    };
    for (const auto &[format, data, size] :
         {Media{mfJpeg, SolidJpeg(4, 4, 10, 200, 30), 4}, Media{mfGif, TinyGif(), 2},
          Media{mfAvi, ClipRecord(), 0}}) {
      TFrame &f = star.AddFrame();
      // The size matches the encoded picture, 4 for the JPEG and 2 for the GIF; the clip has 0.
      // Tests check the first two again after a build for an older format.
      f.Width = f.Height = size;
      f.Kind = fkPicture;
      f.HasMedia = true;
      f.MediaFormat = format;
      f.MediaData = data;
      f.PictureStored = true;
    }
  }
  AddFullStep(star.Moving(), skLine, 12.25);
  AddFullStep(star.Moving(), skPause, 12.25);
  star.Moving().HotSpotX = 3;
  star.Moving().KeepAspect = true;

  TSprite &marked = s->AddSprite(index); // removed by playback, kept by unpack
  marked.Mark = 1;
  marked.AddFrame().Kind = fkEllipse;
  return s;
}

// The plain record that a container decodes to.
Bytes DecodedRecord(const Bytes &container) {
  // LoadContainer passes the decoded stream to the callback, which takes all that remains, so
  // bytes after the scene record are compared too. The temporary stream lives until the call ends.
  // A failed load is reported without stopping the test, and the result may then be empty.
  Bytes plain;
  const ContainerLoad load =
      LoadContainer(*std::make_unique<TSpanStream>(container), [&](TStream &s) {
        plain.resize(static_cast<size_t>(s.Remaining()));
        s.Read(plain.data(), plain.size());
      });
  EXPECT_FALSE(load.LoadFailed) << load.Cause;
  return plain;
}

struct Case {
  int32_t Version;
  bool Compressed;
};

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique,
// hence a result such as Format8Compressed for version 8 with compression.
std::string Name(const ::testing::TestParamInfo<Case> &info) {
  return "Format" + std::to_string(info.param.Version) +
         (info.param.Compressed ? "Compressed" : "Plain");
}

// Plain containers cover versions 1 to 16 and compressed ones 8 to 16, which makes 16 + 9 = 25
// cases. Compression starts at 8 here; another test expects the tool to refuse it for format 6.
std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (int32_t v = 1; v <= 16; ++v)
    cases.push_back({v, false});
  for (int32_t v = 8; v <= 16; ++v)
    cases.push_back({v, true});
  return cases;
}

class UnpackBuild : public ::testing::TestWithParam<Case> {};

TEST_P(UnpackBuild, RoundTripKeepsTheContainer) {
  const auto [v, compressed] = GetParam();
  // Version and compression together name the folder, for example 8-compressed, so no two cases
  // share files, even when they run at the same time.
  const fs::path work = Scratch(std::to_string(v) + (compressed ? "-compressed" : "-plain"));
  fs::create_directories(work);
  const fs::path sound = work / "source.wav";
  Spit(sound, "RIFF\x10\0\0\0WAVEdata-bytes");

  Bytes record = WriteSceneRecord(*FixtureScene(v, sound), v);
  // Bytes after the end of the scene record. Unpack has to save them as trailing.bin and build has
  // to append them again, or the comparison at the end of the test fails.
  const Bytes trailing = {0xEE, 0xDD, 0xCC};
  record.insert(record.end(), trailing.begin(), trailing.end());
  ContainerWriteOptions options = ContainerOptions(v, compressed);
  // The preview and both codec parameters get distinctive values, one of them negative, so that a
  // build which fell back to defaults would give a different plain container.
  options.Preview = SolidJpeg(2, 2, 1, 2, 3);
  options.CodecParameter1 = 1234;
  options.CodecParameter2 = -56;
  const Bytes container = WriteContainer(record, options);
  const fs::path input = work / "in.kin";
  const fs::path folder = work / "unpacked";
  const fs::path output = work / "out.kin";
  std::ofstream(input, std::ios::binary)
      .write(reinterpret_cast<const char *>(container.data()),
             static_cast<std::streamsize>(container.size()));

  // The input is a bare container, hence --container. The fixture further down unpacks a saver
  // file and does without the option.
  auto r = RunTool("unpack " + input.string() + " --container " + folder.string());
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const auto scene = nlohmann::json::parse(Slurp(folder / "scene.json"));
  EXPECT_EQ(scene["Container"]["StreamVersion"], v);
  EXPECT_EQ(scene["Container"]["Compressed"], compressed);
  EXPECT_EQ(Slurp(folder / scene["Container"]["PreviewFile"].get<std::string>()), options.Preview);
  EXPECT_EQ(Slurp(folder / "trailing.bin"), trailing);
  EXPECT_EQ(scene["Scene"]["Sprites"].size(), 2u) << "marked sprites are kept";
  const auto &audio = scene["Scene"]["AudioFiles"];
  ASSERT_EQ(audio.size(), 4u);
  // FileName keeps the stored path as it was, while SoundFile is the cleaned name used inside the
  // folder. The second bell.wav would overwrite the first, so it becomes bell-2.wav.
  EXPECT_EQ(audio[0]["FileName"], "C:\\snd\\bell.wav");
  EXPECT_EQ(audio[0]["DataSize"], fs::file_size(sound));
  EXPECT_EQ(audio[0]["SoundFile"], "bell.wav");
  EXPECT_EQ(audio[1]["SoundFile"], "bell-2.wav");
  EXPECT_EQ(audio[2]["DataSize"], 0);
  EXPECT_FALSE(audio[2].contains("SoundFile"));
  EXPECT_EQ(audio[3]["SoundFile"], "hidden.wav") << "no folders, dots in front or control bytes";
  EXPECT_EQ(Slurp(folder / "bell.wav"), Slurp(sound));
  const auto &frames = scene["Scene"]["Sprites"][0]["Frames"];
  // File names count from 1 and JSON indices from 0: Frames[0] of Sprites[0] is sprite1_frame1. A
  // clip is the exception below, as it takes the last part of its own stored name.
  EXPECT_EQ(frames[0]["BitmapFile"], "sprite1_frame1.bmp");
  EXPECT_EQ(Slurp(folder / "sprite1_frame1.bmp"), SolidBitmapFile(4, 3, 0xFF0000));
  if (v > 14) {
    EXPECT_EQ(frames[4]["MediaFile"], "sprite1_frame5.jpg");
    EXPECT_EQ(frames[5]["MediaFile"], "sprite1_frame6.gif");
    EXPECT_EQ(frames[6]["MediaFile"], "wave.avi");
    EXPECT_EQ(frames[6]["ClipName"], "C:\\clips\\wave.avi");
    EXPECT_EQ(Slurp(folder / "sprite1_frame6.gif"), TinyGif());
  }

  r = RunTool("build " + (folder / "scene.json").string() + " -o " + output.string());
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  // Warnings go to the error stream without changing the exit code, so an empty stream has to be
  // checked apart from the 0 above.
  EXPECT_EQ(r.Err, "") << "the same version drops nothing";
  const Bytes rebuilt = Slurp(output);
  // Equal data may be compressed to different bytes, so only the decoded records are compared in
  // that case. A plain container has no such freedom and must match in full, its header included.
  if (compressed)
    EXPECT_EQ(DecodedRecord(rebuilt), DecodedRecord(container));
  else
    EXPECT_EQ(rebuilt, container);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, UnpackBuild, ::testing::ValuesIn(AllCases()), Name);

// A saver file of format 16 unpacked once, for the cases below.
class UnpackedScene : public ::testing::Test {
protected:
  void SetUp() override {
    // The name of the running test becomes the folder name, which keeps the tests of this fixture
    // out of each other's files.
    work = Scratch(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(work);
    Spit(work / "source.wav", "RIFFdata");
    const Bytes container = WriteContainer(
        WriteSceneRecord(*FixtureScene(16, work / "source.wav"), 16), ContainerOptions(16, true));
    saver = work / "scene.scr";
    const Bytes file = PackSaverFile(Bytes(100, 0x4D), container);
    std::ofstream(saver, std::ios::binary)
        .write(reinterpret_cast<const char *>(file.data()),
               static_cast<std::streamsize>(file.size()));
    folder = work / "unpacked";
    const auto r = RunTool("unpack " + saver.string() + " " + folder.string());
    // A fatal failure during set-up makes GoogleTest skip the test body, so the tests can rely on
    // a complete folder and a parsed description.
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    description = nlohmann::ordered_json::parse(Slurp(folder / "scene.json"));
  }
  // Writes an edited description and builds it.
  test::RunResult Build(const nlohmann::ordered_json &j, const std::string &extra = "") {
    // The edited copy goes beside the unpacked files because the description names them relative
    // to its own folder. Since --force is passed, one test can build again and again to the same
    // out.kin.
    Spit(folder / "edited.json", j.dump(1));
    return RunTool("build " + (folder / "edited.json").string() + " -o " +
                   (work / "out.kin").string() + " --force " + extra);
  }
  fs::path work, saver, folder;
  nlohmann::ordered_json description;
};

TEST_F(UnpackedScene, OlderFormatsDropWhatTheyCannotHoldWithAWarning) {
  auto r = Build(description, "--format-version 5");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(r.Err.find("warning: format 5 cannot hold compressed chunks; written plain"),
            std::string::npos)
      << r.Err;
  // The text after "cannot hold " is matched up to the semicolon, so the entry Name is not
  // satisfied by a warning about a longer field such as SceneName.
  for (const char *field : {"LoopLimit", "BackgroundCornerRadius", "Name", "HotSpotX", "MediaFile",
                            "ShapeBackColor", "EffectAngle", "AfterSceneName2"})
    EXPECT_NE(r.Err.find(std::string("warning: format 5 cannot hold ") + field + "; dropped"),
              std::string::npos)
        << field << "\n"
        << r.Err;
  EXPECT_EQ(r.Err.find("cannot hold SceneName"), std::string::npos) << "format 5 holds it";
  r = RunTool("info " + (work / "out.kin").string() + " --container --json");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const auto info = nlohmann::json::parse(r.Out);
  EXPECT_EQ(info["Container"]["StreamVersion"], 5);
  EXPECT_EQ(info["Scene"]["SceneName"], "Night");
  // The fixture sets 3. Format 5 has no place for it, so the reader reports its default of -1.
  EXPECT_EQ(info["Scene"]["LoopLimit"], -1);

  // Every other format takes the description and reads back.
  for (int v : {1, 2, 8, 9, 12, 13, 14, 15}) {
    // The description asks for compression, yet formats 1 and 2 still build, since a wish in the
    // description only leads to a warning. The explicit --compress with format 6 below is an error
    // instead.
    ASSERT_EQ(Build(description, "--format-version " + std::to_string(v)).ExitCode, 0) << v;
    const auto back = RunTool("info " + (work / "out.kin").string() + " --container --json");
    ASSERT_EQ(back.ExitCode, 0) << v << back.Err;
    const auto frames = nlohmann::json::parse(back.Out)["Scene"]["Sprites"][0]["Frames"];
    // Four frames of the basic kinds and three with media: 4 + 3 = 7.
    ASSERT_EQ(frames.size(), 7u) << "media frames stay, without their media";
    EXPECT_EQ(frames[4]["HasMedia"], v > 14) << v;
    // A JPEG or GIF picture survives as a bitmap where media blocks are missing.
    EXPECT_EQ(frames[4]["Width"], 4) << v;
    EXPECT_EQ(frames[5]["Width"], 2) << v;
    EXPECT_EQ(frames[0]["Width"], 4) << "the bitmap comes along in every format";
  }
  EXPECT_EQ(Build(description, "--format-version 6 --compress").ExitCode, 2);
  EXPECT_EQ(Build(description, "--format-version 17").ExitCode, 2);
}

// Fields that an older format gives another way are dropped only where that way
// would change them.
TEST_F(UnpackedScene, FieldsAFormatGivesAnotherWayAreNotReportedDropped) {
  using json = nlohmann::ordered_json;
  // Returns an edit that derives the vertical scale from the horizontal one in each step of the
  // first sprite. Offsets (0, 0) make the two equal and (0.5, 0) makes only the start differ. The
  // offsets are captured by value because the edit runs after this call has returned.
  auto scaleY = [](double startOffset, double endOffset) {
    return [=](json &d) {
      for (json &s : d["Scene"]["Sprites"][0]["Moving"]["Steps"]) {
        s["ScaleYStart"] = s["ScaleXStart"].get<double>() + startOffset;
        s["ScaleYEnd"] = s["ScaleXEnd"].get<double>() + endOffset;
      }
    };
  };
  // Two hex digits stand for one byte, so '0' gives 1212 zero bytes and '5' gives 1212 bytes of
  // 0x55.
  auto frame12 = [](char digit) {
    return [=](json &d) {
      d["Scene"]["Sprites"][0]["Frames"][0]["Format12Block"] = std::string(2 * 1212, digit);
    };
  };
  // Dropped tells whether the warning for Field must appear. Example: with offsets (0, 0), format
  // 12 loses nothing, as the vertical scale equals the horizontal one, so no warning is due. With
  // (0, 0.5) one is due, and it names ScaleYStart although only the end differs.
  const struct {
    const char *What;
    int Version;
    std::function<void(json &)> Edit;
    const char *Field;
    bool Dropped;
  } cases[] = {
      {"vertical scale as the horizontal one", 12, scaleY(0, 0), "ScaleYStart", false},
      {"vertical scale of its own", 12, scaleY(0.5, 0), "ScaleYStart", true},
      {"a vertical end scale of its own", 12, scaleY(0, 0.5), "ScaleYStart", true},
      {"vertical scale in a format that holds it", 13, scaleY(0.5, 0.5), "ScaleYStart", false},
      {"zero bytes of an unused group", 5,
       [](json &d) { d["Scene"]["Unused"]["AfterSceneName2"] = std::string(28, '0'); },
       "AfterSceneName2", false},
      {"a zero block of format 12", 13, frame12('0'), "Format12Block", false},
      {"a block of format 12", 13, frame12('5'), "Format12Block", true},
      {"the same block in format 12", 12, frame12('5'), "Format12Block", false},
      {"the size of a stored picture", 5,
       [](json &d) {
         json &frames = d["Scene"]["Sprites"][0]["Frames"];
         // Starts at 1 so that only the first frame, which has a stored picture, keeps its size.
         // Any warning about Width would then have to come from that frame, and its size can be
         // had from the picture.
         for (size_t i = 1; i < frames.size(); ++i) {
           frames[i].erase("Width");
           frames[i].erase("Height");
         }
       },
       "Width", false},
  };
  for (const auto &c : cases) {
    // Each case edits its own copy, so edits do not add up from one case to the next.
    json edited = description;
    c.Edit(edited);
    const auto r = Build(edited, "--format-version " + std::to_string(c.Version));
    ASSERT_EQ(r.ExitCode, 0) << c.What << "\n" << r.Err;
    const std::string warning = "cannot hold " + std::string(c.Field) + ";";
    // The exit code is 0 with or without a dropped field, so the text of the warning is the only
    // sign. The semicolon in the pattern keeps longer field names from matching.
    EXPECT_EQ(r.Err.find(warning) != std::string::npos, c.Dropped) << c.What << "\n" << r.Err;
  }
}

TEST_F(UnpackedScene, HostileOrMistypedDescriptionsAreRefused) {
  // A harmless name inside the folder that leads outside it: checking the text of the path would
  // not catch this, only looking at what the name refers to.
  fs::create_symlink("/etc/hostname", folder / "link.bmp");
  struct Hostile {
    const char *Path;
    const char *Named;
  };
  // An absolute path, a step up, a step up hidden behind a subfolder, a link and a file that does
  // not exist. The second and third both lead to the saver file in the parent folder, which does
  // exist, so a failed open cannot explain their refusal.
  for (const auto &h :
       {Hostile{"/etc/hostname", "BitmapFile"}, Hostile{"../scene.scr", "BitmapFile"},
        Hostile{"sub/../../scene.scr", "BitmapFile"}, Hostile{"link.bmp", "BitmapFile"},
        Hostile{"missing.bmp", "BitmapFile"}}) {
    auto j = description;
    j["Scene"]["Sprites"][0]["Frames"][0]["BitmapFile"] = h.Path;
    const auto r = Build(j);
    EXPECT_EQ(r.ExitCode, 2) << h.Path;
    EXPECT_NE(r.Err.find("Scene.Sprites[0].Frames[0].BitmapFile"), std::string::npos) << r.Err;
  }
  struct Mistyped {
    std::vector<std::string> Path;
    nlohmann::ordered_json Value;
    const char *Named;
  };
  // The values fail in different ways: a wrong JSON type, a name of 300 characters, text that is
  // not hex, a version out of range, and valid hex too short for its block. For example,
  // BeforeDialog opens with a 4-byte integer, so five bytes leave just one for all that follows.
  const Mistyped mistyped[] = {
      {{"Scene", "TimerInterval"}, "fast", "Scene.TimerInterval"},
      {{"Scene", "ShowGoButton"}, 1, "Scene.ShowGoButton"},
      {{"Scene", "DialogLines1"}, "one line", "Scene.DialogLines1"},
      {{"Scene", "SceneName"}, std::string(300, 'n'), "Scene.SceneName"},
      {{"Scene", "Unused", "AfterSounds"}, "xyz", "Scene.Unused.AfterSounds"},
      {{"Scene", "Unused", "BeforeDialog"}, "0100000000", "Scene.Unused.BeforeDialog"},
      {{"Scene", "Unused", "AfterSounds"}, "0300", "Scene.Unused.AfterSounds"},
      {{"Container", "StreamVersion"}, 99, "Container.StreamVersion"},
      {{"Scene", "Sprites"}, 3, "Scene.Sprites"},
  };
  for (const auto &m : mistyped) {
    auto j = description;
    // A pointer can move down one key at a time, which a reference cannot. Indexing a non-const
    // JSON object inserts a key it lacks, so a misspelt Path would add a new field instead of
    // failing here.
    nlohmann::ordered_json *at = &j;
    for (const auto &key : m.Path)
      at = &(*at)[key];
    *at = m.Value;
    const auto r = Build(j);
    EXPECT_EQ(r.ExitCode, 2) << m.Named;
    EXPECT_NE(r.Err.find(m.Named), std::string::npos) << r.Err;
  }
  auto j = description;
  j["Scene"]["Sprites"][0]["Frames"][0]["Duration"] = "long";
  EXPECT_NE(Build(j).Err.find("Scene.Sprites[0].Frames[0].Duration: expected an integer"),
            std::string::npos);
  // A damaged picture would not load: nothing is written.
  Spit(folder / "sprite1_frame1.bmp", "BMnot really");
  // Removes any earlier output, so the check below speaks for this build alone.
  fs::remove(work / "out.kin");
  // The description itself is valid here and the picture's content is bad, which gives exit code
  // 1. Refused descriptions give 2.
  EXPECT_EQ(Build(description).ExitCode, 1);
  EXPECT_FALSE(fs::exists(work / "out.kin"));
}

TEST_F(UnpackedScene, InfoShowsStoredSoundNamesAndSizes) {
  const auto r = RunTool("info " + saver.string() + " --json");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const auto audio = nlohmann::json::parse(r.Out)["Scene"]["AudioFiles"];
  ASSERT_EQ(audio.size(), 4u);
  EXPECT_EQ(audio[0]["FileName"], "C:\\snd\\bell.wav");
  // The eight bytes of "RIFFdata" that the set-up wrote as the source file.
  EXPECT_EQ(audio[0]["DataSize"], 8);
  EXPECT_EQ(audio[2]["DataSize"], 0);
}

TEST_F(UnpackedScene, MissingFieldsKeepTheirDefaults) {
  // Without a Container section the version and compression must come from the defaults as well.
  // The fixture's timer interval is 40, so the 50 expected below cannot have come from there.
  const nlohmann::ordered_json j = {{"Scene", {{"SceneName", "Bare"}}}};
  ASSERT_EQ(Build(j).ExitCode, 0);
  const auto r = RunTool("info " + (work / "out.kin").string() + " --container --json");
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const auto info = nlohmann::json::parse(r.Out);
  EXPECT_EQ(info["Container"]["StreamVersion"], 16);
  EXPECT_EQ(info["Container"]["Compressed"], false);
  EXPECT_EQ(info["Scene"]["SceneName"], "Bare");
  EXPECT_EQ(info["Scene"]["TimerInterval"], 50);
  EXPECT_EQ(info["Scene"]["BackgroundColor"], 0xFFFFFF);
}

TEST_F(UnpackedScene, ExistingOutputsAreKept) {
  const fs::path out = work / "kept.kin";
  Spit(out, "mine");
  const std::string json = (folder / "scene.json").string();
  // Every command that writes a file refuses one that is there in the same words.
  // A numbered sequence is refused when its first picture is there.
  const struct {
    std::string Command;
    // Output is the argument passed on the command line and Present the file that blocks it. They
    // differ only for the sequence, where kept_%03d.png starts with kept_001.png, and the message
    // has to name that file rather than the pattern.
    fs::path Output, Present;
  } writers[] = {
      {"build " + json + " -o ", out, out},
      {"pack " + saver.string() + " -o ", work / "kept-saver", work / "kept-saver"},
      {"render " + saver.string() + " --ticks 1 -o ", work / "kept.png", work / "kept.png"},
      {"render " + saver.string() + " --ticks 2 -o ", work / "kept_%03d.png",
       work / "kept_001.png"}};
  for (const auto &w : writers) {
    Spit(w.Present, "mine");
    const auto r = RunTool(w.Command + w.Output.string());
    EXPECT_EQ(r.ExitCode, 2) << w.Command;
    EXPECT_EQ(r.Err, "vistrelle: \"" + w.Present.string() + "\" exists; --force replaces it\n");
    // Checked besides the exit code, since a tool that truncated the file before refusing would
    // still return 2.
    EXPECT_EQ(Slurp(w.Present), Bytes({'m', 'i', 'n', 'e'})) << w.Command;
  }
  EXPECT_EQ(RunTool("build " + json + " -o " + out.string() + " --force").ExitCode, 0);

  // A folder that is not empty is refused; with --force a link in it is replaced,
  // never written through.
  const auto refused = RunTool("unpack " + saver.string() + " " + folder.string());
  EXPECT_EQ(refused.ExitCode, 2);
  EXPECT_EQ(refused.Err,
            "vistrelle: \"" + folder.string() + "\" is not empty; --force writes into it\n");
  const fs::path outside = work / "outside.txt";
  Spit(outside, "untouched");
  // The real description makes way for a link of the same name, so the forced unpack has to write
  // scene.json exactly where the link stands.
  fs::remove(folder / "scene.json");
  fs::create_symlink(outside, folder / "scene.json");
  ASSERT_EQ(RunTool("unpack " + saver.string() + " " + folder.string() + " --force").ExitCode, 0);
  EXPECT_EQ(Slurp(outside), Bytes({'u', 'n', 't', 'o', 'u', 'c', 'h', 'e', 'd'}));
  EXPECT_FALSE(fs::is_symlink(folder / "scene.json"));
  // The command names no target folder, which is refused as well.
  EXPECT_EQ(RunTool("unpack " + saver.string()).ExitCode, 2);
}

TEST_F(UnpackedScene, OutputsNeverWriteThroughPlantedLinks) {
  const fs::path victim = work / "victim.txt";
  Spit(victim, "keep");
  const Bytes kept = {'k', 'e', 'e', 'p'};
  const std::string json = (folder / "scene.json").string();
  // Links planted under the names that a writer might use beside its output, and as the
  // output itself: the victim never changes and never becomes executable.
  for (const char *name : {".built.kin.part", ".Fish.part", "built.kin", "Fish"})
    fs::create_symlink(victim, work / name);
  // The output name is taken by a link here, and that counts as an existing output just as a plain
  // file would.
  EXPECT_EQ(RunTool("build " + json + " -o " + (work / "built.kin").string()).ExitCode, 2);
  ASSERT_EQ(RunTool("build " + json + " -o " + (work / "built.kin").string() + " --force").ExitCode,
            0);
  // Packs the container that the forced build has just written, so this step depends on the one
  // before it.
  EXPECT_EQ(RunTool("pack " + (work / "built.kin").string() + " -o " + (work / "Fish").string() +
                    " --force")
                .ExitCode,
            0);
  EXPECT_EQ(Slurp(victim), kept);
  EXPECT_EQ(fs::status(victim).permissions() & fs::perms::owner_exec, fs::perms::none);
  // symlink_status looks at the entry itself. Plain status would follow a link that was still
  // there and report its target as a regular file, hiding the failure.
  for (const char *name : {"built.kin", "Fish"})
    EXPECT_EQ(fs::symlink_status(work / name).type(), fs::file_type::regular) << name;

  // A dangling link as render's output: refused, and with --force replaced; its target is
  // never created.
  const fs::path dangling = work / "frame.png", target = work / "elsewhere.png";
  fs::create_symlink(target, dangling);
  const std::string render = "render " + saver.string() + " --ticks 1 -o " + dangling.string();
  EXPECT_EQ(RunTool(render).ExitCode, 2);
  EXPECT_TRUE(fs::is_symlink(dangling));
  ASSERT_EQ(RunTool(render + " --force").ExitCode, 0);
  EXPECT_EQ(fs::symlink_status(dangling).type(), fs::file_type::regular);
  EXPECT_FALSE(fs::exists(target));

  // Whatever is not a file or a link stays, even with --force.
  fs::create_directory(work / "folder.png");
  EXPECT_EQ(RunTool("render " + saver.string() + " --ticks 1 --force -o " +
                    (work / "folder.png").string())
                .ExitCode,
            2);
  EXPECT_TRUE(fs::is_directory(work / "folder.png"));
  // No temporary file is left in the folder: the hidden names are the planted ones.
  for (const auto &e : fs::directory_iterator(work)) {
    const std::string name = e.path().filename().string();
    // A name passes if it does not start with a dot or if it ends in .part, as the two planted
    // links do. A leftover hidden file with another ending fails.
    EXPECT_TRUE(name[0] != '.' || name.ends_with(".part")) << name;
  }
}

TEST_F(UnpackedScene, InputsThatAreNotFilesAndUnparsableDescriptionsAreRefused) {
  const fs::path fifo = work / "fifo.scr";
  // The FIFO gets no writer, so a tool that opened it for reading in the ordinary way would hang
  // and the test with it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string command, cause;
  } cases[] = {
      {"check " + work.string(), "a folder, not a regular file"},
      {"info " + work.string(), "a folder, not a regular file"},
      {"unpack " + work.string() + " " + (work / "out").string(), "a folder, not a regular file"},
      // A FIFO without a writer would block a plain open.
      {"check " + fifo.string(), "a FIFO, not a regular file"},
      {"info " + fifo.string(), "a FIFO, not a regular file"},
      {"build " + fifo.string() + " -o " + (work / "x.kin").string(), "a FIFO, not a regular file"},
  };
  for (const auto &c : cases) {
    const auto r = RunTool(c.command);
    EXPECT_EQ(r.ExitCode, 2) << c.command;
    EXPECT_NE(r.Err.find(c.cause), std::string::npos) << c.command << ": " << r.Err;
  }

  // Descriptions that the parser refuses: nesting far beyond any description (before the
  // parser's frames could exhaust the stack), and a number beyond any range.
  const int depth = 100000;
  const struct {
    const char *name;
    std::string text, cause;
  } unparsable[] = {
      {"deep", "{\"Scene\": " + std::string(depth, '[') + std::string(depth, ']') + "}",
       "levels deep"},
      {"huge-number", "{\"Scene\": {\"TimerInterval\": 1e999}}", "number out of range"},
  };
  for (const auto &c : unparsable) {
    const fs::path json = folder / (std::string(c.name) + ".json");
    const fs::path out = work / (std::string(c.name) + ".kin");
    Spit(json, c.text);
    const auto r = RunTool("build " + json.string() + " -o " + out.string());
    EXPECT_EQ(r.ExitCode, 2) << c.name;
    EXPECT_NE(r.Err.find(c.cause), std::string::npos) << c.name << ": " << r.Err;
    // The output name is fresh for each case, so a file found here could only come from the
    // refused build.
    EXPECT_FALSE(fs::exists(out)) << c.name;
  }
}

} // namespace
} // namespace vis
