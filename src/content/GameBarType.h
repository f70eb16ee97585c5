#pragma once

namespace Velgra::Hog {

// Which bar lists the objects to find: words or pictures.
enum class GameBarType { Text = 0, Image = 1 };

}  // namespace Velgra::Hog
