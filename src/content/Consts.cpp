/*
 * Joins the persistent data folder and the progress file name.
 */
#include "content/Consts.h"

#include "platform/io/DataFolder.h"

namespace Velgra::Hog {

std::filesystem::path Consts::ProgressDataPath() { return platform::DataFolder::Path() / ProgressFileName; }

}  // namespace Velgra::Hog
