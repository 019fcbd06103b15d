// The automation console's commands for the simulated ad network: `ads`
// reports where the rewarded videos stand, `ads ready 0|1` takes the ready
// video away or makes one ready now, `ads watch` plays the video on screen to
// its end, `ads close` closes it early, `ads error` makes the network report
// an error, `ads mode MODE` switches ready|none|flaky|instant. A command that
// ends or fails a video runs one frame, so the game has heard the result
// when the answer comes.
#pragma once

namespace sf {

class App;
class AutomationConsole;

void RegisterAdsCommands(AutomationConsole& console, App& app);

}  // namespace sf
