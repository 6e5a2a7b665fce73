/*
 * Plays a scene of the game with a scripted player, frame by frame, and gathers the results in a
 * report. Start sets up the log listener, data folder, runtime and scene; Run repeats StepFrame;
 * Finish fills the report and shuts the runtime down. Each frame samples the balls, builds a view
 * of the table, lets the player decide, injects the input, steps the engine, then samples again
 * for the recorders. Two clocks run side by side: time_ advances by each frame's delta, while
 * engine time stands still when the time scale is 0.
 */
#include "bench/sim/Simulator.h"

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cmath>
#include <utility>

#include "bench/sim/ProcessStats.h"
#include "bench/sim/SettingsCheck.h"
#include "content/Content.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BoardStateManager.h"
#include "game/table/Flipper2d.h"
#include "game/table/GameLogic2d.h"
#include "game/table/RobotArmAnimation.h"
#include "game/table/ScoreManager.h"
#include "game/ui/MenuLogic2d.h"

namespace sim {

namespace {

using orvane::GlobalDeclarations;

// Gap between two forced balls, so each has rolled off the spawn point
// before the next appears there.
constexpr double kForcedSpawnGap = 0.25;
// The kick a forced ball leaves the spawn point with, in units per second.
constexpr double kKickSideways = 8.0;
// The kick's vertical part is always positive, so a forced ball never starts downwards.
constexpr double kKickUpMin = 4.0;
constexpr double kKickUpMax = 14.0;
// A board that went away (a menu button took the player off it) is loaded
// again after this long, so a long run keeps playing.
constexpr double kBoardMissingLimit = 5.0;
// Balls the sample lists hold without growing.
constexpr std::size_t kBallCapacity = 64;

std::int64_t FramesFor(double minutes) {
    const double frames = std::round(minutes * 60.0 / Simulator::kFrameSeconds);
    return frames < 1.0 ? 1 : static_cast<std::int64_t>(frames);
}

// Gives an empty view, which counts as no flipper, when the flipper is gone or inactive or lacks
// one of its two points. The caller needs no checks of its own.
FlipperView ReadFlipper(const engine::Ref<orvane::Flipper2d>& ref) {
    const orvane::Flipper2d* flipper = ref.Get();
    if (!flipper || !flipper->gameObject()->activeInHierarchy()) return {};
    const engine::GameObject* top = flipper->TopPoint.Get();
    const engine::GameObject* tip = flipper->TipPoint.Get();
    if (!top || !tip) return {};
    const engine::Vector3 a = top->transform()->position();
    const engine::Vector3 b = tip->transform()->position();
    return {true, {a.x, a.y}, {b.x, b.y}};
}

// The root counts as being under itself. With no root nothing is under it, so the button search in
// BuildView then skips none.
bool IsUnder(const engine::GameObject* object, const engine::GameObject* root) {
    if (!root) return false;
    for (const engine::Transform* t = object->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

// The centre of an interactable button's rectangle, when it lies on screen.
ButtonView ReadButton(const engine::Button* button, engine::Vector2 screen) {
    if (!button || !button->IsInteractable()) return {};
    const auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return {};
    engine::Vector2 corners[4];
    rect->GetScreenCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre even for a rotated
    // rectangle.
    const engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    // Written as a negated "inside" test so that a NaN centre, for which every comparison is
    // false, is refused too. The far edges are outside: on a screen 1080 wide, x = 1080 is off it.
    if (!(centre.x >= 0.0f && centre.y >= 0.0f && centre.x < screen.x && centre.y < screen.y)) return {};
    return {true, centre};
}

}  // namespace

// Members are initialised in the order the class declares them, so options_ must be declared
// before plannedFrames_, and that before recorder_. The kicks use the seed changed by a constant,
// so they do not follow the same sequence as a player given the plain seed.
Simulator::Simulator(SimOptions options)
    : options_(std::move(options)),
      plannedFrames_(FramesFor(options_.minutes)),
      recorder_(TableBounds{}, GlobalDeclarations::BallSpeedLimit, static_cast<std::size_t>(plannedFrames_)),
      player_(options_.seed, options_.soak),
      multiballKicks_(options_.seed ^ 0x6d756c746962616cull) {
    frameBalls_.reserve(kBallCapacity);
    stepBalls_.reserve(kBallCapacity);
    actions_.touches.reserve(16);
}

// The runtime goes first, so that messages from its shutdown still reach the listener. The
// listener captures `this` and has to be removed before the members it counts in are gone. An id
// of 0 means Start never added one.
Simulator::~Simulator() {
    runtime_.reset();
    if (logListener_ != 0) engine::Log::RemoveListener(logListener_);
}

// Must succeed before Run or StepFrame, which use runtime_ without checking it. After a failure
// the object may be half set up; the destructor copes with that.
bool Simulator::Start(std::string& error) {
    engine::Log::SetEcho(options_.echoLog);
    logListener_ = engine::Log::AddListener([this](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) {
            ++logWarnings_;
            return;
        }
        if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
        // The count is tested before it goes up, so only the first message is kept.
        if (logErrors_++ == 0) firstError_ = message;
    });

    dataDir_ = std::make_unique<TempDataDir>(options_.dataDir);
    if (dataDir_->path().empty()) {
        error = "orvane-sim: " + dataDir_->error();
        return false;
    }

    engine::RuntimeOptions runtimeOptions;
    // A screenshot needs the renderer; off screen unless a display is asked for.
    runtimeOptions.headless = options_.screenshot.empty();
    if (!runtimeOptions.headless) {
        // The last argument 0 leaves a value already in the environment alone, which is how a user
        // picks a real display. Both are set before the runtime is built, so that SDL finds them
        // when it starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    runtimeOptions.seed = options_.seed;
    runtime_ = std::make_unique<engine::Runtime>(runtimeOptions);
    // Registration has to come before HasScene, which could not find the scene by name otherwise.
    content::RegisterAll(runtime_->registry());
    if (!runtime_->registry().HasScene(options_.scene)) {
        error = "orvane-sim: there is no scene named '" + options_.scene + "'";
        return false;
    }

    // The data folder is set and the store opened before the scene loads, so that the game starts
    // on this run's settings.
    engine::SetDataDir(dataDir_->path());
    runtime_->Module<engine::SettingsModule>().store().Open(dataDir_->path());
    runtime_->Module<engine::RenderModule>();
    runtime_->Module<engine::InputModule>();
    // Nobody listens to a simulated game: its voices keep their timeline
    // without their samples being mixed.
    if (engine::NullAudioDevice* silent = runtime_->Module<engine::AudioModule>().nullDevice())
        silent->SetMixSamples(false);
    // Gives the recorder a sample at each fixed step as well as each frame. The hook captures
    // `this`, so the runtime must not outlive the simulator.
    runtime_->AddHook(engine::Phase::FixedPreStep, 1 << 20, [this] { OnFixedStep(); }, this);

    if (!runtime_->LoadSceneNow(options_.scene)) {
        error = "orvane-sim: the scene '" + options_.scene + "' could not be loaded";
        return false;
    }
    features_.Begin();
    // CPU time counts from the first frame; building the scene is not play.
    cpuAtStart_ = ProcessStats::CpuSeconds();
    return true;
}

// Counts from the latest frame sample and not from the live game, so a ball spawned since then is
// not included.
int Simulator::freeBallsInPlay() const {
    int free = 0;
    for (const BallSample& ball : frameBalls_)
        if (!ball.held) ++free;
    return free;
}

// Replaces the contents of `out` but keeps its memory, so repeated sampling seldom allocates. With
// no ball generator, as when the board is gone, the list is left empty.
void Simulator::ReadBalls(std::vector<BallSample>& out) const {
    out.clear();
    const orvane::BallGenerator2d* generator = orvane::BallGenerator2d::Instance.Get();
    if (!generator) return;
    for (const engine::Ref<orvane::Ball2d>& ref : generator->ballInGameList) {
        const orvane::Ball2d* ball = ref.Get();
        // The generator's list can hold references to balls that no longer exist.
        if (!ball) continue;
        const engine::GameObject* object = ball->gameObject();
        const engine::Rigidbody2D* body = ball->rigidbody2D();
        const engine::Vector3 p = object->transform()->position();
        BallSample sample;
        sample.id = object->GetInstanceID();
        sample.position = {p.x, p.y};
        sample.velocity = body ? body->velocity() : engine::Vector2(0.0f);
        // Held means that physics is not moving the ball: it is inactive, has no body, or has a
        // kinematic one.
        sample.held = !object->activeInHierarchy() || !body || body->isKinematic();
        sample.layer = object->layer();
        const float normal = GlobalDeclarations::BallScale.x;
        // Scale is relative to the normal ball: with a normal of 0.5, a ball at 0.75 reads 1.5. A
        // normal of 0 gives 1 instead of a division by zero.
        sample.scale = normal != 0.0f ? object->transform()->localScale().x / normal : 1.0f;
        out.push_back(sample);
    }
}

// Runs inside runtime_->Step, so it fills its own list and leaves the frame's sample alone.
void Simulator::OnFixedStep() {
    ReadBalls(stepBalls_);
    recorder_.RecordStep(stepBalls_);
}

// Watches for a new board or game by comparing instance ids with those of the last frame; 0 stands
// for none. It runs first in a frame, so the recorders have dropped the old balls before new ones
// are sampled.
void Simulator::TrackBoard() {
    const orvane::BallGenerator2d* generator = orvane::BallGenerator2d::Instance.Get();
    const std::uint64_t generatorId = generator ? generator->GetInstanceID() : 0;
    if (generatorId != generatorId_) {
        // A new board: the old one's balls went with it.
        recorder_.ForgetBalls();
        stalls_.Forget(engine::Time::time());
        features_.NewBoard();
        generatorId_ = generatorId;
        // A board going away also changes the id and clears the records, but it is not a load: ids
        // 5, 0, 9 clear twice and count one load.
        if (generator) ++boardLoads_;
    }

    const orvane::GameLogic2d* logic = orvane::GameLogic2d::Instance.Get();
    const std::uint64_t logicId = logic ? logic->GetInstanceID() : 0;
    if (logicId != logicId_) {
        logicId_ = logicId;
        // Without this, a new game logic already in play when first seen would pass for the old
        // game going on, and not be counted.
        gameRunning_ = false;
    }
    const bool running = logic && logic->State == GlobalDeclarations::STATE::Game;
    // Counts the change into the Game state, so a game that lasts 1800 frames adds one.
    if (running && !gameRunning_) ++games_;
    gameRunning_ = running;

    if (logic) {
        sawBoard_ = true;
        boardMissingSince_ = -1.0;
        return;
    }
    // Until a board has been seen its absence is no fault, so a scene that has none is not loaded
    // over and over.
    if (!sawBoard_) return;
    // A negative time means the board is not missing. If it goes at 12 s, the reload comes at 17
    // s.
    if (boardMissingSince_ < 0.0) boardMissingSince_ = time_;
    if (time_ - boardMissingSince_ < kBoardMissingLimit) return;
    // Back to the board, the way the levels map would bring the player.
    engine::Log::Info("orvane-sim: the board went away; loading " + options_.scene + " again");
    runtime_->LoadScene(options_.scene);
    // Restarts the wait, so the load gets another full five seconds before it is tried again
    // instead of being asked for every frame.
    boardMissingSince_ = time_;
}

// Starts from an empty view, so that whatever an early return skips reads as absent and not as
// last frame's value.
void Simulator::BuildView() {
    view_ = TableView{};
    view_.time = time_;
    view_.screen = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    view_.balls = frameBalls_;

    if (const orvane::BoardStateManager* board = orvane::BoardStateManager::Instance.Get()) {
        view_.left = ReadFlipper(board->FlipperLeft);
        view_.right = ReadFlipper(board->FlipperRight);
    }
    if (const orvane::RobotArmAnimation* arm = orvane::RobotArmAnimation::Instance.Get())
        view_.launcherArmed = arm->IsTouchRegistered() && !arm->IsChargeInitiated() && !arm->IsChargeRequested();

    const orvane::GameLogic2d* logic = orvane::GameLogic2d::Instance.Get();
    orvane::MenuLogic2d* menus = orvane::MenuLogic2d::Instance.Get();
    if (!logic || !menus) return;
    // While a scene is closing, inPlay, gameOver and waitingForStart all stay false, so the view
    // offers no start or restart button on a board that is going away.
    const bool leaving = menus->IsClosingScene();
    const engine::GameObject* gameOverPanel = menus->gameOverNoRestartsPanel.Get();

    if (const engine::GameObject* badge = menus->BadgeUnlockedPopUp.Get(); badge && badge->activeInHierarchy()) {
        view_.badgePopUp = true;
        view_.badgeButton = ReadButton(badge->GetComponentInChildren<engine::Button>(), view_.screen);
    }
    view_.paused = menus->IsGamePaused();
    // At most one of inPlay, gameOver and waitingForStart is true: the first and last need
    // different states, and both need the game not to be finished. `paused` is separate and can be
    // true beside them.
    view_.inPlay = logic->State == GlobalDeclarations::STATE::Game && !menus->IsFinished() && !leaving;
    view_.gameOver = menus->IsFinished() && !leaving;
    if (view_.gameOver && gameOverPanel && gameOverPanel->activeInHierarchy())
        view_.restartButton = ReadButton(gameOverPanel->GetComponentInChildren<engine::Button>(), view_.screen);

    view_.waitingForStart = logic->State == GlobalDeclarations::STATE::Menu && !menus->IsFinished() && !leaving;
    // Leaves early because the search below goes over every button in the scene, which is worth
    // doing only before a start.
    if (!view_.waitingForStart) return;
    // The play button: the first one on screen outside the result panels.
    for (const engine::Button* button : runtime_->FindObjectsOfType<engine::Button>()) {
        if (IsUnder(button->gameObject(), gameOverPanel)) continue;
        view_.startButton = ReadButton(button, view_.screen);
        if (view_.startButton.present) break;
    }
}

void Simulator::Apply(const PlayerActions& actions) {
    auto& input = runtime_->Module<engine::InputModule>();
    // Releases the key pressed in the previous frame, so the engine sees it down for one whole
    // step. Done before anything new is injected, so a second back key in a row is a release and
    // then a fresh press.
    if (backKeyDown_) {
        input.InjectKey(engine::KeyCode::Escape, false);
        backKeyDown_ = false;
    }
    for (const TouchCommand& touch : actions.touches) input.InjectTouch(touch.finger, touch.phase, touch.position);

    // The menus may be missing while a scene changes; a menu request made then is dropped.
    orvane::MenuLogic2d* menus = orvane::MenuLogic2d::Instance.Get();
    switch (actions.menu) {
        case MenuRequest::None: break;
        case MenuRequest::BackKey:
            input.InjectKey(engine::KeyCode::Escape, true);
            backKeyDown_ = true;
            break;
        case MenuRequest::Play:
        case MenuRequest::Resume:
            if (menus) menus->PressMenuButtonPlay();
            break;
        case MenuRequest::Restart:
            if (menus) menus->PressRefreshButton();
            break;
        case MenuRequest::Pause:
            if (menus) menus->PressPauseButton();
            break;
        case MenuRequest::CloseBadge:
            if (menus) menus->CloseBadgeUnlockedPopUp();
            break;
    }
}

// Adds at most one ball a call, and only while the game is really running. Options of 0 balls turn
// it off.
void Simulator::ForceMultiball() {
    if (options_.balls <= 0 || time_ < nextForcedSpawn_) return;
    orvane::BallGenerator2d* generator = orvane::BallGenerator2d::Instance.Get();
    orvane::GameLogic2d* logic = orvane::GameLogic2d::Instance.Get();
    const orvane::MenuLogic2d* menus = orvane::MenuLogic2d::Instance.Get();
    if (!generator || !logic || logic->State != GlobalDeclarations::STATE::Game) return;
    if (menus && (menus->IsGamePaused() || menus->IsFinished())) return;
    // A time scale of 0 freezes the game but not time_, so without this test new balls would pile
    // up at the spawn point.
    if (engine::Time::timeScale() <= 0.0f) return;
    // Only alongside a ball the player launched, and never past the number asked for.
    const int free = freeBallsInPlay();
    // With --balls 4, three free balls allow one more and four allow none. With --balls 1 nothing
    // is ever spawned, since one free ball is both needed and already enough.
    if (free < 1 || free >= options_.balls) return;

    orvane::Ball2d* ball = generator->SpawnBall(GlobalDeclarations::VECTOR_ZERO, GlobalDeclarations::PowerUps::NormalBall);
    if (!ball) return;
    // Out of the spawn point with a kick, the way a multiball gate throws
    // its balls, so they spread over the table instead of falling in a line.
    if (engine::Rigidbody2D* body = ball->rigidbody2D())
        body->SetVelocity({static_cast<float>(multiballKicks_.Uniform(-kKickSideways, kKickSideways)),
                           static_cast<float>(multiballKicks_.Uniform(kKickUpMin, kKickUpMax))});
    generator->IsMultiBall = true;
    logic->SetMultiplier(0);
    ++forcedSpawns_;
    // Set only after a ball was really spawned, so a failed spawn is tried again next frame. At
    // 1/30 s a frame the gap is 7.5 frames, so forced balls come at least 8 frames apart.
    nextForcedSpawn_ = time_ + kForcedSpawnGap;
}

// The order matters: the player decides on the table as it stands before the step, and the
// recorders get it as it stands after.
void Simulator::StepFrame(double realDelta) {
    TrackBoard();
    ReadBalls(frameBalls_);
    BuildView();
    player_.Decide(view_, actions_);
    Apply(actions_);
    ForceMultiball();

    // The time measured covers the engine's step and any screenshot request, but not the player's
    // decision or the recording.
    const auto start = std::chrono::steady_clock::now();
    // Tested before the step, so with --at 0 the first frame is the one asked for. The flag keeps
    // it to one request a run.
    if (!options_.screenshot.empty() && !screenshotRequested_ && time_ >= options_.screenshotAt) {
        runtime_->Module<engine::RenderModule>().RequestScreenshot(options_.screenshot);
        screenshotRequested_ = true;
    }
    runtime_->Step(realDelta);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    lastFrameSeconds_ = seconds;
    time_ += realDelta;

    // The step moved the balls and may have added or removed some, so the sample from before it is
    // out of date.
    ReadBalls(frameBalls_);
    // Comes before RecordFrame raises the frame count, so the first frame is traced as number 0.
    if (options_.trace) Trace();
    recorder_.RecordFrame(frameBalls_, seconds);
    // Stalls are measured in game time, so a pause does not make resting balls look stuck.
    stalls_.Record(frameBalls_, engine::Time::time());
    features_.Frame(frameBalls_, options_.balls > 0);
    if (const orvane::ScoreManager* score = orvane::ScoreManager::Instance.Get())
        recorder_.RecordScore(score->GetCurrentScore());
}

// Every line starts with the frame number and a word for its kind. A touch gives finger, phase and
// position; a ball gives id, position, velocity, layer and scale.
void Simulator::Trace() const {
    const auto frame = recorder_.frames();
    for (const TouchCommand& t : actions_.touches)
        std::fprintf(stderr, "%lld touch %d %d %.0f %.0f\n", static_cast<long long>(frame), t.finger,
                     static_cast<int>(t.phase), t.position.x, t.position.y);
    if (actions_.menu != MenuRequest::None)
        std::fprintf(stderr, "%lld menu %d\n", static_cast<long long>(frame), static_cast<int>(actions_.menu));
    // Once a second: the game's state, the flipper lock, the clock and the camera.
    if (frame % 30 == 0) {
        // State -1 means that there is no game logic, as when the board is away.
        const orvane::GameLogic2d* logic = orvane::GameLogic2d::Instance.Get();
        std::fprintf(stderr, "%lld state %d flippers-locked %d time-scale %.2f paused %d\n",
                     static_cast<long long>(frame), logic ? static_cast<int>(logic->State) : -1,
                     orvane::GameLogic2d::AreFlippersDisabled ? 1 : 0, engine::Time::timeScale(), view_.paused ? 1 : 0);
        if (const engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector3 p = camera->transform()->position();
            std::fprintf(stderr, "%lld camera %.2f %.2f size %.2f\n", static_cast<long long>(frame), p.x, p.y,
                         camera->orthographicSize());
        }
    }
    for (const BallSample& b : frameBalls_)
        std::fprintf(stderr, "%lld ball %llu %.2f %.2f %.2f %.2f layer %d scale %.2f%s\n",
                     static_cast<long long>(frame), static_cast<unsigned long long>(b.id), b.position.x, b.position.y,
                     b.velocity.x, b.velocity.y, b.layer, b.scale, b.held ? " held" : "");
}

// Must be asked before Finish, which destroys the runtime; after that the answer is false even if
// the picture was written.
bool Simulator::screenshotWritten() const {
    return runtime_ && runtime_->Module<engine::RenderModule>().screenshotsWritten() > 0;
}

// Counts the frames recorded, not time_, so round-off in the clock cannot add or drop a frame. A
// quit asked for by the game ends the run early.
void Simulator::Run() {
    while (recorder_.frames() < plannedFrames_ && !runtime_->quitRequested()) StepFrame();
}

// Works once: a second call, or one without a runtime, returns a report with default values. The
// simulator cannot be stepped afterwards.
SimReport Simulator::Finish() {
    SimReport r;
    if (finished_ || !runtime_) return r;
    finished_ = true;
    // Read before anything else, so that filling the report and shutting down do not count as
    // play.
    cpuSeconds_ = ProcessStats::CpuSeconds() - cpuAtStart_;

    r.scene = options_.scene;
    r.seed = options_.seed;
    r.minutes = options_.minutes;
    r.forcedBalls = options_.balls;
    r.soak = options_.soak;

    r.frames = recorder_.frames();
    r.fixedSteps = recorder_.fixedSteps();
    // To the microsecond: the sum of many 1/30 s steps carries round-off.
    r.simulatedSeconds = std::round(time_ * 1e6) / 1e6;
    r.gameSeconds = std::round(static_cast<double>(engine::Time::time()) * 1e6) / 1e6;
    // Frames are counted and then scaled, so 900 frames with a ball in play make 30 seconds.
    r.secondsWithBallInPlay = static_cast<double>(recorder_.framesWithBallInPlay()) * kFrameSeconds;
    r.secondsAllBallsStill = static_cast<double>(recorder_.framesAllBallsStill()) * kFrameSeconds;
    r.cpuSeconds = cpuSeconds_;
    // 60 simulated seconds in 1.5 CPU seconds give 40. A reading of 0 gives 0 instead of a
    // division by zero.
    r.simSecondsPerCpuSecond = cpuSeconds_ > 0.0 ? r.simulatedSeconds / cpuSeconds_ : 0.0;
    r.frameSecondsP50 = recorder_.FrameSecondsQuantile(0.50);
    r.frameSecondsP99 = recorder_.FrameSecondsQuantile(0.99);

    r.ballsServed = recorder_.ballsServed();
    r.ballsLost = recorder_.ballsLost();
    r.ballsEscaped = recorder_.ballsEscaped();
    r.ballsNeverOnTable = recorder_.ballsNeverOnTable();
    r.escapes = recorder_.escapes();
    r.mostBallsInPlay = recorder_.mostBallsInPlay();
    r.meanBallsInPlay = recorder_.meanBallsInPlay();
    r.peakBallSpeed = recorder_.peakBallSpeed();
    r.meanBallSpeed = recorder_.meanBallSpeed();
    r.ballSpeedLimit = recorder_.speedLimit();
    r.stepsOverSpeedLimit = recorder_.stepsOverSpeedLimit();
    r.stalls = stalls_.stalls();
    r.stallSeconds = stalls_.stallSeconds();
    r.longestStallSeconds = stalls_.longestStallSeconds();
    r.stallPositions = stalls_.firstStalls();

    r.score = recorder_.totalScore();
    r.bestGameScore = recorder_.bestGameScore();
    r.games = games_;
    r.boardLoads = boardLoads_;

    r.flips = player_.flips();
    r.catches = player_.catches();
    r.launchAttempts = player_.launchAttempts();
    r.shortCharges = player_.shortCharges();
    r.buttonTaps = player_.buttonTaps();
    r.menuFallbacks = player_.menuFallbacks();
    r.randomTouches = player_.randomTouches();
    r.pauses = player_.pauses();
    r.forcedSpawns = forcedSpawns_;

    // Closes the tally begun in Start before its counts are copied, while the runtime still
    // exists.
    features_.End();
    r.features = features_.counts();

    // The runtime writes the settings as it shuts down; only then is the file final.
    runtime_.reset();
    r.peakRssMb = ProcessStats::PeakRssMegabytes();
    // dataDir_ is still held here, so a temporary folder has not yet been removed when the check
    // reads it.
    r.settingsOk = SettingsCheck::Run(dataDir_->path(), r.settingsProblem);

    // Copied last, so that messages logged during the shutdown and the settings check are counted
    // as well.
    r.logErrors = logErrors_;
    r.logWarnings = logWarnings_;
    r.firstError = firstError_;
    return r;
}

}  // namespace sim
