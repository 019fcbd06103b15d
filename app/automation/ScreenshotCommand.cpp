/*
 * Turns the current frame into a PNG on disk and reports each failure as false plus a reason,
 * which the console command rethrows as a CommandError. The frame is drawn before the path is
 * looked at, so without a window nothing on disk is touched.
 */
#include "app/automation/ScreenshotCommand.h"

#include "app/automation/AutomationConsole.h"
#include "engine/app/App.h"
#include "engine/core/RegularFile.h"
#include "engine/render/gl/PngWriter.h"

namespace sf {

bool TakeScreenshot(App& app, const std::filesystem::path& path, std::string* error) {
  Image frame;
  // The order matters: Render is asked only when a display exists, and the image is tested only
  // after Render succeeded. Callers may pass a null error to ignore the reason.
  if (!app.HasDisplay() || !app.Render(&frame) || frame.Empty()) {
    if (error) *error = "there is no drawn frame to save (no window)";
    return false;
  }
  // Opening a FIFO to write waits for a reader; a device is no picture file.
  if (std::string why = WhyNotARegularFile(path); !why.empty()) {
    if (error) *error = "will not write " + path.string() + ": " + why;
    return false;
  }
  if (!WritePng(frame, path)) {
    if (error) *error = "cannot write " + path.string();
    return false;
  }
  return true;
}

void RegisterScreenshotCommand(AutomationConsole& console, App& app) {
  if (!app.HasDisplay()) return;
  console.Register("screenshot", "screenshot FILE: draw the current frame and save it as a PNG", kAnyWords,
                   [&app](const CommandArgs& args, AutomationConsole::Json& reply) {
                     // All the text after the command counts as one path, hence kAnyWords.
                     std::string path = args.rest;
                     if (path.empty()) throw CommandError("FILE is missing");
                     std::string error;
                     if (!TakeScreenshot(app, path, &error)) throw CommandError(error);
                     reply["file"] = path;
                   });
}

}  // namespace sf
