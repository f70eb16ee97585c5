/*
 * Holds the command line's help as a single compile-time string that any number of source files
 * can include.
 */
#pragma once
// The text `peeklet --help` prints: every option of the command line.
namespace peeklet {

// The compiler joins these literals into one string, so each line has to end in its own newline or
// the next option runs on behind it. The defaults are plain text and have to be changed together
// with the code: 1280x720 repeats CommandLine's width and height, 60 frames is what its frames
// value of -1 means when headless, and level 0 is LevelChoice's default.
inline constexpr const char* kUsage =
    "usage: peeklet [options]\n"
    "  --scene NAME            start on this scene (default \"Menu\"; also \"MenuHiddenObjects\",\n"
    "                          \"GameHiddenObjects\", \"Splat\" and the demos Showcase, Tweens, Widgets)\n"
    "  --pack ID --game MODE --gameplay MODE --level N\n"
    "                          with --scene GameHiddenObjects: the level to start (default: the first\n"
    "                          pack, its first game and gameplay, level 0)\n"
    "  --size WxH              window or offscreen size in pixels (default 1280x720)\n"
    "  --headless              no window: render offscreen\n"
    "  --frames N --dt S       run N frames of S seconds, then exit (headless default: 60 frames)\n"
    "  --screenshot FILE.png   write the last frame\n"
    "  --language en|es|fr|de  texts, words and voices in this language (default: the grown-ups'\n"
    "                          choice, else the device's language, else English)\n"
    "  --assets DIR            built-in resources (default: assets/ beside the build or in the source tree)\n"
    "  --data-dir DIR          saved files (default: the platform's per-user folder)\n"
    "  --content-url URL       content server (default http://127.0.0.1:8787)\n"
    "  --http-stall S          give up a download after S seconds without a byte (default 10)\n"
    "  --platform desktop|android|ios   pretend to run on a platform (store links, checks)\n"
    "  --automation            read JSON commands on stdin (docs/automation.md)\n"
    "  --on-screen-log         start with the on-screen log enabled (a Show Log button, bottom left)\n"
    "  -h, --help              print this text and exit\n";

}  // namespace peeklet
