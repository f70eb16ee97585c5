#pragma once
// The child's sticker book: every level won gives one sticker (a picture of one of that level's
// objects), one per level of a pack, kept in the order won. Saved in its own file in the data
// folder; an unreadable file is kept aside and the book starts empty.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/HiddenObjectModel.h"
#include "content/HogModel.h"
#include "core/ISystem.h"
#include "core/JsonDataSerializer.h"
#include "platform/base/Event.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/Component.h"

namespace Velgra::Peeklet {

class PLStickerBook : public platform::Component, public Kibero::Core::ISystem {
 public:
  struct StickerModel {
    std::string hog;       // the pack's id
    int level = 0;         // the level's index in the pack
    std::string gameplay;  // the gameplay mode it was won in
    std::string name;      // the object's name
    std::string img;       // the object's picture
  };
  struct StickerBookModel {
    std::vector<StickerModel> stickers;  // in the order won
  };

  static constexpr const char* StickersFilename = "peekletstickers.json";

  // Raised after a sticker is added or the book is emptied.
  platform::Event<PLStickerBook> OnChanged;

  static std::filesystem::path StickersPath();

  void InitSystem() override {}
  void StartSystem(Kibero::Core::KEngine& gameEngine) override;
  void UpdateSystem(float) override {}

  const std::vector<StickerModel>& Stickers() const { return _book.stickers; }
  // The pack's stickers in the order won.
  std::vector<StickerModel> StickersOf(std::string_view hog) const;
  bool Has(std::string_view hog, int level) const { return Find(hog, level) != nullptr; }
  const StickerModel* Find(std::string_view hog, int level) const;
  int CountOf(std::string_view hog) const;
  // Places on a pack's page: its largest number of levels in one gameplay mode.
  static int Places(const Velgra::Hog::HogModel& hog);
  // Gives the sticker of a won level and saves: the first of the level's objects whose picture the
  // pack's page does not show yet (else the first object). Null when the level already has its
  // sticker or has no objects.
  const StickerModel* Award(std::string_view hog, int level, std::string_view gameplay,
                            const std::vector<Velgra::Hog::HiddenObjectModel>& objects);
  // Empties the book and saves.
  void Clear();
  void Save();

 private:
  StickerBookModel _book;
  Kibero::Serialization::JsonDataSerializer _serializer;
};
PEEKLET_JSON_RECORD(PLStickerBook::StickerModel, hog, level, gameplay, name, img)
PEEKLET_JSON_RECORD(PLStickerBook::StickerBookModel, stickers)

}  // namespace Velgra::Peeklet
