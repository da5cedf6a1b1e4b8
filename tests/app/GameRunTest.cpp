/*
 * Plays whole runs of the game inside the test process and judges them by exit code, log and the
 * files left behind. The fixture builds a private content folder under a temporary directory; a
 * test adjusts options or content, calls Run, then reads back what a probe in the start scene
 * saved. Ordinary endings, refused starts and runs through a test viewer are covered. Options and
 * content have to be arranged before Run, which writes the start scene and passes the options on.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/src/ExitCode.h"
#include "app/src/GameRun.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/FileKeyValueStore.h"
#include "tests/app/ProbeComposition.h"
#include "tests/app/QuitProbe.h"
#include "tests/app/SteppingViewer.h"
#include "tests/engine/platform/TemporaryDirectory.h"

namespace dronegame {
namespace {

using engine::testing::TemporaryDirectory;
using engine::testing::WriteWholeFile;
using testing::QuitProbe;

// Headless runs of a copy of the game's configuration (with the files it names) and a start scene file
// holding a QuitProbe, into a fresh data directory that does not exist yet. Open, so table cases can spoil
// the content.
class GameRun : public ::testing::Test {
public:
    // Works on a copy because table cases delete and overwrite content files, which must not touch
    // the source tree. The scene list names Start, whose file Run writes later. Options begin
    // headless, and tests for a window switch that off.
    GameRun() {
        std::filesystem::create_directories(Content());
        for (const char* part : {"configs", "templates", "materials", "sprites", "animators"}) {
            std::filesystem::copy(engine::ContentRoot::SourceTree().PathOf(part), Content() / part,
                                  std::filesystem::copy_options::recursive);
        }
        Write("scenes/scenes.json", R"({"scenes": ["Start"]})");
        options.headless = true;
        options.dataDirectory = DataDir();
        options.contentDirectory = Content();
    }

    std::filesystem::path Content() const { return temporary.Path() / "content"; }
    std::filesystem::path DataDir() const { return temporary.Path() / "saves" / "player"; }

    // Takes a path relative to the content folder and makes missing parent folders. The sound bank
    // case relies on this, as audio is not among the copied parts.
    void Write(const std::string& relativePath, const std::string& text) const {
        const auto file = Content() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        WriteWholeFile(file, text);
    }

    // Writes the start scene on each call, so a probe setting or startScene changed after
    // construction still takes effect, while a scenes/Start.json written beforehand is lost. The
    // defaults describe a run with no viewer and no display.
    int Run(IViewerRunner* viewer = nullptr, bool hasDisplay = false) {
        Write("scenes/Start.json", startScene.empty() ? ProbeScene() : startScene);
        testing::ProbeComposition composition;
        return RunGame(options, composition, viewer, hasDisplay);
    }

    // Joins raw JSON pieces around the two numbers. With signalAtFrame 5 and SIGTERM, which is 15,
    // the probe's fields read {"signalAtFrame": 5, "signal": 15}.
    std::string ProbeScene() const {
        return R"({"objects": [{"name": "Probe", "components": [{"type": "QuitProbe", "fields": )"
               R"({"signalAtFrame": )" +
               std::to_string(signalAtFrame) + R"(, "signal": )" + std::to_string(signal) + "}}]}]}";
    }

    // Opens a new store on the data directory, so the value does not come from an object the run
    // kept in memory.
    std::string Saved(const std::string& key) const {
        return engine::FileKeyValueStore(engine::DataDirectory(DataDir())).GetString(key);
    }

    std::filesystem::path WriteInput(const std::string& lines) const {
        const auto file = temporary.Path() / "input.jsonl";
        WriteWholeFile(file, lines);
        return file;
    }

    TemporaryDirectory temporary;
    AppOptions options;
    // The probe raises the signal at this frame; 0 never.
    int signalAtFrame = 0;
    int signal = SIGTERM;
    // Replaces the probe's start scene when set.
    std::string startScene;
    engine::LogCapture log;
};

TEST_F(GameRun, runs_the_frames_then_quits_cleanly_and_saves_in_a_new_data_directory) {
    options.frames = 30;
    EXPECT_EQ(Run(), ExitCode::success);
    EXPECT_TRUE(std::filesystem::is_regular_file(DataDir() / "store.json"));
    EXPECT_EQ(Saved(QuitProbe::lastFrameKey), "30");
    EXPECT_TRUE(log.Contains("dronegame: quit after 30 frames"));
}

TEST_F(GameRun, a_second_run_finds_what_the_first_saved) {
    options.frames = 2;
    ASSERT_EQ(Run(), ExitCode::success);
    // Both runs share one data directory, so the count reaches 2 when the second run starts from
    // the 1 that the first saved.
    ASSERT_EQ(Run(), ExitCode::success);
    EXPECT_EQ(Saved(QuitProbe::quitsKey), "2");
}

TEST_F(GameRun, a_stop_signal_ends_the_loop_and_still_saves) {
    for (const int stop : {SIGTERM, SIGINT}) {
        // The limit of 1000 keeps a missed signal from looping forever; a last frame of 5 shows
        // that the signal ended the run.
        options.frames = 1000;
        signalAtFrame = 5;
        signal = stop;
        // Puts the default action in place and keeps the handler found there. The matching call
        // after the run restores that handler, and its return value tells which one RunGame left
        // installed.
        const auto previous = std::signal(stop, SIG_DFL);
        EXPECT_EQ(Run(), ExitCode::success) << stop;
        EXPECT_EQ(Saved(QuitProbe::lastFrameKey), "5") << stop;
        EXPECT_TRUE(log.Contains("dronegame: stopped by signal " + std::to_string(stop)));
        // The handler the run replaced is back.
        EXPECT_EQ(std::signal(stop, previous), SIG_DFL) << stop;
    }
}

TEST_F(GameRun, a_scripted_quit_ends_the_run_at_its_frame) {
    options.inputFile = WriteInput("{\"frame\": 4, \"quit\": true}\n");
    EXPECT_EQ(Run(), ExitCode::success);
    EXPECT_EQ(Saved(QuitProbe::lastFrameKey), "4");
}

TEST_F(GameRun, a_frame_that_fails_stops_the_run_with_exit_code_1_after_a_clean_quit) {
    options.frames = 100;
    // The start scene has no object at this path, so the press fails at frame 3 of 100. The
    // probe's saved last frame shows that the quit steps still ran after the failure.
    options.inputFile = WriteInput("{\"frame\": 3, \"press\": \"Nowhere/Thing\"}\n");
    EXPECT_EQ(Run(), ExitCode::failure);
    EXPECT_EQ(Saved(QuitProbe::lastFrameKey), "3");
    EXPECT_TRUE(log.Contains("dronegame: frame 3 failed:"));
    EXPECT_TRUE(log.Contains("Nowhere/Thing"));
}

TEST_F(GameRun, an_input_stream_that_cannot_be_read_stops_before_the_first_frame) {
    options.inputFile = temporary.Path() / "missing.jsonl";
    EXPECT_EQ(Run(), ExitCode::failure);
    EXPECT_TRUE(log.Contains("dronegame: cannot start:"));
    EXPECT_TRUE(log.Contains("missing.jsonl"));
}

TEST_F(GameRun, an_input_stream_that_is_not_a_file_stops_before_the_first_frame) {
    std::filesystem::create_directories(temporary.Path() / "folder");
    // /dev/zero yields bytes without end, so a reader waiting for the end of the file would never
    // return. Both inputs therefore have to be refused by their kind.
    for (const auto& [input, problem] : {std::pair{temporary.Path() / "folder", "it is a directory"},
                                         std::pair{std::filesystem::path("/dev/zero"), "it is a device"}}) {
        options.inputFile = input;
        EXPECT_EQ(Run(), ExitCode::failure);
        EXPECT_TRUE(log.Contains("dronegame: cannot start: " + input.string() +
                                 ": the scripted input stream cannot be read: " + problem));
    }
}

TEST_F(GameRun, a_second_game_on_the_same_data_directory_says_so_and_fails) {
    // Held until the end of the test, so RunGame finds the directory taken. The absent store file
    // shows that the refused run saved nothing there.
    const engine::DataDirectoryLock firstGame{engine::DataDirectory(DataDir())};
    EXPECT_EQ(Run(), ExitCode::failure);
    EXPECT_TRUE(log.Contains("dronegame: cannot start: the data directory " + DataDir().string() +
                             " is in use by another running game"));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "store.json"));
}

TEST_F(GameRun, saved_data_that_cannot_be_read_stops_the_start_and_is_left_alone) {
    // A directory named store.json makes reading fail whatever rights the test user has, whereas
    // removing permissions would not stop root.
    std::filesystem::create_directories(DataDir() / "store.json");
    EXPECT_EQ(Run(), ExitCode::failure);
    EXPECT_TRUE(log.Contains("dronegame: cannot start: FileKeyValueStore: the saved data in " +
                             (DataDir() / "store.json").string() +
                             " cannot be read: it is a directory; it was left as it is"));
    EXPECT_TRUE(std::filesystem::is_directory(DataDir() / "store.json"));
}

TEST_F(GameRun, a_data_directory_others_may_write_to_is_refused) {
    std::filesystem::create_directories(DataDir());
    // Set explicitly, as the process umask may have narrowed the mode at creation. perms::all is
    // 0777, the mode the message quotes.
    std::filesystem::permissions(DataDir(), std::filesystem::perms::all);
    EXPECT_EQ(Run(), ExitCode::failure);
    EXPECT_TRUE(log.Contains("can be written by other users (mode 0777); make it private with: chmod 700 " +
                             DataDir().string()));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "store.json"));
}

TEST_F(GameRun, a_file_where_the_data_directory_goes_stops_the_run) {
    std::filesystem::create_directories(DataDir().parent_path());
    WriteWholeFile(DataDir(), "not a folder");
    EXPECT_EQ(Run(), ExitCode::failure);
    EXPECT_TRUE(log.Contains("cannot make the data directory " + DataDir().string()));
}

// One way to damage the content. spoil runs after the fixture has built its copy and before Run,
// and each text in messages has to appear in the log.
struct ContentErrorCase {
    const char* name;
    std::function<void(GameRun&)> spoil;
    std::vector<std::string> messages;
};

// Uses WithParamInterface because GameRun already derives from ::testing::Test, which
// TestWithParam would bring in a second time.
class ContentErrors : public GameRun, public ::testing::WithParamInterface<ContentErrorCase> {};

TEST_P(ContentErrors, stop_the_run_before_any_frame_naming_each_problem) {
    GetParam().spoil(*this);
    EXPECT_EQ(Run(), ExitCode::failure);
    EXPECT_TRUE(log.Contains("dronegame: the content in " + Content().string() + " cannot be used:"));
    for (const std::string& message : GetParam().messages) EXPECT_TRUE(log.Contains(message)) << message;
    EXPECT_FALSE(log.Contains("quit after"));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "store.json"));
}

INSTANTIATE_TEST_SUITE_P(
    Content, ContentErrors,
    ::testing::Values(
        ContentErrorCase{"no_configuration",
                         [](GameRun& t) { std::filesystem::remove_all(t.Content() / "configs"); },
                         {"configs/layers.json: cannot read the file"}},
        ContentErrorCase{
            "sound_group_without_a_bus",
            [](GameRun& t) { t.Write("audio/sound-bank.json", R"({"groups": [{"name": "shot"}]})"); },
            {"audio/sound-bank.json"}},
        ContentErrorCase{"two_broken_records",
                         [](GameRun& t) {
                             // Two files are broken at once to show that checking goes on after
                             // the first problem and reports both in one run.
                             t.Write("configs/drones.json", "{");
                             t.Write("configs/sounds.json", "[]");
                         },
                         {"configs/drones.json", "configs/sounds.json"}},
        ContentErrorCase{
            "scene_listed_twice",
            [](GameRun& t) { t.Write("scenes/scenes.json", R"({"scenes": ["Start", "Start"]})"); },
            {"scenes/scenes.json"}},
        ContentErrorCase{"two_problems_in_the_start_scene",
                         [](GameRun& t) {
                             // Goes through startScene since Run would overwrite a Start.json
                             // written here. The unknown component type and the unknown layer
                             // belong to different objects, and one run has to name both.
                             t.startScene =
                                 R"({"objects": [{"name": "Gun", "components": [{"type": "Turret"}]},)"
                                 R"( {"name": "Probe", "layer": "Lava"}]})";
                         },
                         {"scenes/Start.json: Gun/Turret: unknown component type",
                          "scenes/Start.json: Probe.layer: unknown layer \"Lava\""}}),
    [](const ::testing::TestParamInfo<ContentErrorCase>& info) { return std::string(info.param.name); });

TEST_F(GameRun, a_window_plays_through_the_viewer_on_the_real_clock) {
    testing::SteppingViewer viewer;
    options.headless = false;
    options.frames = 3;
    EXPECT_EQ(Run(&viewer, true), ExitCode::success);
    EXPECT_EQ(viewer.windows, 1);
    EXPECT_TRUE(viewer.ranOnRealClock);
    EXPECT_EQ(Saved(QuitProbe::lastFrameKey), "3");
}

TEST_F(GameRun, a_screenshot_renders_its_frames_on_the_fixed_clock_without_a_display) {
    testing::SteppingViewer viewer;
    // The fixture's headless setting stays on and no display is given, yet the screenshot option
    // still has to bring the viewer in.
    options.frames = 4;
    options.screenshotFile = temporary.Path() / "shot.png";
    EXPECT_EQ(Run(&viewer, false), ExitCode::success);
    EXPECT_EQ(viewer.screenshot, options.screenshotFile);
    EXPECT_FALSE(viewer.ranOnRealClock);
    EXPECT_EQ(Saved(QuitProbe::lastFrameKey), "4");
}

TEST_F(GameRun, a_window_or_screenshot_that_cannot_be_shown_is_refused_before_booting) {
    struct Case {
        bool screenshot;
        bool hasViewer;
        bool hasDisplay;
        const char* message;
    };
    for (const Case& given : {
             Case{false, false, true,
                  "this build has no viewer, so it cannot open a window; run with --headless"},
             Case{true, false, true,
                  "this build has no viewer, so it cannot render a screenshot; run with --headless"},
             Case{false, true, false,
                  "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); run with "
                  "--headless, e.g. "
                  "--headless --frames 300"},
         }) {
        // Clears the log so that a message from an earlier pass cannot satisfy this one. The
        // screenshot option is reset below so that the second row's file does not carry over into
        // the third.
        log.Clear();
        testing::SteppingViewer viewer;
        options.headless = false;
        options.frames = 3;
        options.screenshotFile.reset();
        if (given.screenshot) options.screenshotFile = temporary.Path() / "shot.png";
        EXPECT_EQ(Run(given.hasViewer ? &viewer : nullptr, given.hasDisplay), ExitCode::failure);
        EXPECT_TRUE(log.Contains(std::string("dronegame: ") + given.message)) << given.message;
        // The fixture never creates this directory, so its absence shows that the refusal came
        // before the run prepared any place for saves.
        EXPECT_FALSE(std::filesystem::exists(DataDir())) << given.message;
    }
}

}  // namespace
}  // namespace dronegame
