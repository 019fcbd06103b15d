/*
 * Exposes the running match to console scripts: state fields read the saved numbers, the spawner,
 * the camera and the spinners, and commands drag a finger, let the autopilot play or call the game
 * manager. The fields are closures evaluated when the state is asked for, so they look up scene
 * objects anew each time. The drag and pilot commands run frames themselves before answering,
 * while gm only performs its operation and reports the resulting state.
 */
#include "app/automation/MatchCommands.h"

#include <map>

#include "app/automation/AutomationConsole.h"
#include "app/automation/FrameBudget.h"
#include "app/autoplay/Autopilot.h"
#include "app/autoplay/ScreenView.h"
#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "game/combat/PlayersSpawner.h"
#include "game/combat/SpinnerScript.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/match/SavedNumbers.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
using Json = AutomationConsole::Json;

// Turns a missing manager into an error answer, so the operations can take a plain reference.
GameManager& RequireGameManager() {
  GameManager* gm = GameManager::Instance();
  if (!gm) throw CommandError("there is no game manager in this scene");
  return *gm;
}
}  // namespace

void RegisterMatchCommands(AutomationConsole& console, App& app) {
  console.AddStateField("state",
                        [] { return Json(std::string(GameStateName(GameManager::GetGameState()))); });
  console.AddStateField("mission", [&app] { return Json(ReadSaved(app.Store(), K::Prefs::MissionId)); });
  console.AddStateField("coins", [&app] { return Json(ReadSaved(app.Store(), K::Prefs::Coins)); });
  console.AddStateField("winStreak", [&app] { return Json(ReadSaved(app.Store(), K::Prefs::WinStreak)); });
  console.AddStateField("loseStreak", [&app] { return Json(ReadSaved(app.Store(), K::Prefs::LoseStreak)); });

  // Wraps a reader of the spawner into a state field. The instance is fetched at each call, not at
  // registration, so the field follows scene changes and gives null while there is no spawner.
  auto spawnerField = [](auto read) {
    return [read] {
      PlayersSpawner* s = PlayersSpawner::Instance();
      return s ? Json(read(*s)) : Json(nullptr);
    };
  };
  console.AddStateField("platform", spawnerField([](PlayersSpawner& s) { return s.currentPlatform; }));
  console.AddStateField("bots", spawnerField([](PlayersSpawner& s) { return s.numEnemies; }));
  console.AddStateField("fallen", spawnerField([](PlayersSpawner& s) { return s.playersDead(); }));
  // Counts the handles that still point to something. Empty ones stay in the list, so its size
  // would be too high.
  console.AddStateField("inPlay", spawnerField([](PlayersSpawner& s) {
                          int n = 0;
                          for (auto& h : s.players) n += h ? 1 : 0;
                          return n;
                        }));

  console.AddStateField("camera", [&app]() -> Json {
    const ScreenView screen(app);
    const Camera* camera = screen.MainCamera();
    if (!camera) return nullptr;
    Vec3 p = camera->GetNode().Position();
    return Json{{"position", Json::array({p.x, p.y, p.z})},
                {"fieldOfView", camera->fieldOfView},
                {"aspect", screen.Aspect()}};
  });

  console.AddStateField("spinners", [&app] {
    Json list = Json::array();
    PlayersSpawner* s = PlayersSpawner::Instance();
    // Without a spawner the answer is an empty list, not null, so scripts can loop over it either
    // way.
    if (!s) return list;
    // A spinner counts as alive while the spawner's player list still holds its node. Spinners
    // found in the world but no longer listed are reported with alive false.
    auto inPlay = [s](Node* n) {
      for (auto& h : s->players)
        if (h.Get() == n) return true;
      return false;
    };
    World& world = s->GetWorld();
    const ScreenView screen(app);
    for (SpinnerScript* spinner : world.FindBehaviours<SpinnerScript>()) {
      Node& n = spinner->GetNode();
      Vec3 p = n.Position();
      list.push_back(Json{{"name", n.Name()},
                          {"player", n.CompareTag(K::Tag::Player)},
                          {"position", Json::array({p.x, p.y, p.z})},
                          {"kills", spinner->countKill},
                          {"alive", inPlay(&n)},
                          {"onScreen", screen.Shows(p)}});
    }
    return list;
  });

  console.Register("drag", "drag DX DY FRAMES", 3, [&app](const CommandArgs& a, Json& r) {
    double dx = a.Number(0, "DX", -1, 1), dy = a.Number(1, "DY", -1, 1);
    long long frames = a.Integer(2, "FRAMES", 1, 100000);
    Vec2 screen = app.GetInput().ScreenSize();
    // The drag starts at the centre and its distances are fractions of the full screen: on a
    // screen 1000 wide, DX 0.25 goes from 500 to 750. Anything beyond 0.5 either way ends outside
    // the screen.
    Vec2 from{screen.x * 0.5f, screen.y * 0.5f};
    Vec2 to{from.x + static_cast<float>(dx) * screen.x, from.y + static_cast<float>(dy) * screen.y};
    // A finger goes down mid-screen, travels (DX, DY) screen fractions over FRAMES frames and lifts.
    app.Script().Drag(from, to, static_cast<size_t>(frames));
    long long ran = 0;
    // Two frames more than the drag's length are run, so "drag 0.2 0 30" answers 32 unless the
    // game quits first.
    for (; ran < frames + 2 && !app.QuitRequested(); ++ran) app.Step();
    r["frames"] = ran;
  });

  console.Register("pilot", "pilot SECONDS", 1, [&app](const CommandArgs& a, Json& r) {
    double seconds = a.Number(0, "SECONDS", 0, 3600);
    // The autopilot's finger steers the player's spinner while the frames run, then lifts.
    Autopilot pilot(app);
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame
    // when the clock lands just short of the end.
    double end = app.GetWorld().GetClock().Time() + seconds - 1e-9;
    // While game time is frozen it stops after the frame budget, as `run` does.
    const long long most = FrameBudget(app, seconds);
    long long frames = 0;
    auto ended = [] {
      GameState s = GameManager::GetGameState();
      return s == GameState::Won || s == GameState::Over;
    };
    for (; app.GetWorld().GetClock().Time() < end && frames < most && !app.QuitRequested() && !ended();
         ++frames) {
      // Steering comes before the step, so the frame about to run sees the finger's new position.
      pilot.Steer();
      app.Step();
    }
    pilot.Release();
    // Judged before the extra frame below, which may move the clock or the match state.
    r["frozen"] = !ended() && app.GetWorld().GetClock().Time() < end;
    // The lifted finger needs a frame to reach the game. It is counted in the answer, so even
    // "pilot 0" reports 1.
    app.Step();
    r["frames"] = frames + 1;
    r["state"] = std::string(GameStateName(GameManager::GetGameState()));
  });

  // The lambdas capture nothing, so they fit plain function pointers, and the static table is
  // built once and read by the gm handler without a capture.
  static const std::map<std::string, void (*)(GameManager&)> kOperations = {
      {"play",
       [](GameManager& gm) {
         // As the play button: the ready sequence brings the bots in while Play counts down.
         if (UIManager* ui = UIManager::Instance()) {
           ui->PressPlay();
         } else {
           // With no UI manager in the scene there is no button to press, so the match is started
           // directly.
           gm.Play();
         }
       }},
      {"tutorial", [](GameManager&) { GameManager::Tutorial(); }},
      {"gameover", [](GameManager&) { GameManager::GameOver(); }},
      {"gamewon", [](GameManager&) { GameManager::GameWon(); }},
      {"retry", [](GameManager& gm) { gm.Retry(); }},
      {"revive", [](GameManager& gm) { gm.Revive(); }},
      {"skiplevel", [](GameManager& gm) { gm.SkipLevel(); }},
      {"pause", [](GameManager& gm) { gm.Pause(); }},
      {"resume", [](GameManager& gm) { gm.Resume(); }},
      {"rate", [](GameManager& gm) { gm.Rate(); }},
  };
  console.Register("gm", "gm play|tutorial|gameover|gamewon|retry|revive|skiplevel|pause|resume|rate", 1,
                   [](const CommandArgs& a, Json& r) {
                     const std::string& op = a.Word(0, "operation");
                     // The name is looked up before the manager is required, so a misspelt
                     // operation is reported as such in any scene. The manager is then required
                     // even for the operations that ignore it.
                     auto it = kOperations.find(op);
                     if (it == kOperations.end())
                       throw CommandError("unknown game manager operation '" + op + "'");
                     it->second(RequireGameManager());
                     r["state"] = std::string(GameStateName(GameManager::GetGameState()));
                   });
}

}  // namespace sf
