/*
 * Loads the stickers at start, answers lookups from memory and writes the whole book out after
 * each change. Award and Clear follow one order: change the list, save, then raise OnChanged, so
 * listeners see the finished state. A sticker is identified by pack and level alone; the gameplay
 * mode is stored but not compared.
 */
#include "kids/PLStickerBook.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/io/DataFolder.h"

namespace Velgra::Peeklet {

std::filesystem::path PLStickerBook::StickersPath() {
  return platform::DataFolder::Path() / StickersFilename;
}

void PLStickerBook::StartSystem(Kibero::Core::KEngine&) {
  _book = _serializer.Load<StickerBookModel>(StickersPath()).value_or(StickerBookModel{});
}

std::vector<PLStickerBook::StickerModel> PLStickerBook::StickersOf(std::string_view hog) const {
  std::vector<StickerModel> out;
  for (const auto& s : _book.stickers)
    if (s.hog == hog) out.push_back(s);
  return out;
}

// The pointer leads into the book's own vector, so do not keep it past the next Award or Clear.
const PLStickerBook::StickerModel* PLStickerBook::Find(std::string_view hog, int level) const {
  for (const auto& s : _book.stickers)
    if (s.hog == hog && s.level == level) return &s;
  return nullptr;
}

int PLStickerBook::CountOf(std::string_view hog) const {
  return static_cast<int>(std::count_if(_book.stickers.begin(), _book.stickers.end(),
                                        [&](const StickerModel& s) { return s.hog == hog; }));
}

// The largest mode counts, not the sum, because the modes share level indices: modes of 10 and 8
// levels give 10 places.
int PLStickerBook::Places(const Velgra::Hog::HogModel& hog) {
  std::size_t most = 0;
  for (const auto& game : hog.games)
    if (game)
      for (const auto& gp : game->gamePlays)
        if (gp) most = std::max(most, gp->levels.size());
  return static_cast<int>(most);
}

const PLStickerBook::StickerModel* PLStickerBook::Award(
    std::string_view hog, int level, std::string_view gameplay,
    const std::vector<Velgra::Hog::HiddenObjectModel>& objects) {
  if (objects.empty() || Has(hog, level)) return nullptr;
  const std::vector<StickerModel> page = StickersOf(hog);
  auto onPage = [&](const Velgra::Hog::HiddenObjectModel& o) {
    return std::any_of(page.begin(), page.end(), [&](const StickerModel& s) { return s.img == o.img; });
  };
  // With a duck on the page and a level holding duck and ball, the ball is picked; if both are
  // there already, the duck is repeated.
  auto pick = std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return !onPage(o); });
  const Velgra::Hog::HiddenObjectModel& object = pick != objects.end() ? *pick : objects.front();
  _book.stickers.push_back({std::string(hog), level, std::string(gameplay), object.name, object.img});
  Save();
  OnChanged.Invoke();
  return &_book.stickers.back();
}

void PLStickerBook::Clear() {
  _book.stickers.clear();
  Save();
  OnChanged.Invoke();
}

// A failed write is only logged: the stickers stay in memory and the next save writes them again.
void PLStickerBook::Save() {
  if (!_serializer.Save(_book, StickersPath(), false))
    platform::Log::Errorf("stickers could not be saved to {}", StickersPath().string());
}

}  // namespace Velgra::Peeklet
