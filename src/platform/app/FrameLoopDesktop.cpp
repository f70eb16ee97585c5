/*
 * Plays frames back to back until quit or the frame limit.
 */
#include "platform/app/Application.h"

namespace platform {

void Application::Run(float dt, int maxFrames) {
  for (int f = 0; !m_quit && (maxFrames < 0 || f < maxFrames); ++f) Frame(dt);
}

}  // namespace platform
