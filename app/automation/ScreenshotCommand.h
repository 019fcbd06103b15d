// The automation console's `screenshot FILE` (only where a window exists):
// draws the current frame, reads it back and writes it as a PNG. Also used by
// `spinfall --screenshot`.
#pragma once

#include <filesystem>
#include <string>

namespace sf {

class App;
class AutomationConsole;

/// Draws the current frame of `app` and writes it to `path`; false with the reason otherwise.
bool TakeScreenshot(App& app, const std::filesystem::path& path, std::string* error);

/// Registers `screenshot FILE` when `app` draws on a window.
void RegisterScreenshotCommand(AutomationConsole& console, App& app);

}  // namespace sf
