#pragma once
// The one save file. Every owning service hands over its entry of the save
// document and takes it back on load, filling in its own defaults; this
// service knows nothing of their insides.
//
// Writes are atomic: the document goes to a temporary file beside the save,
// every write is checked, the file is flushed and closed and only then
// renamed over the save. Any failure warns "Save failed", answers false and
// leaves the old save as it was. A save asked for while a load is handing
// out entries is held and written once the load has finished. A save that
// cannot be read as a JSON object is moved aside (".unreadable") before
// anything can overwrite it.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Json.hpp"

namespace zt {

class Services;

class SaveManager {
public:
  static constexpr const char* SAVE_FILE_NAME = "zovrek_tamblo_save.json";
  static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";
  static constexpr const char* TEMP_SUFFIX = ".tmp";
  static constexpr int VERSION = 1;

  explicit SaveManager(Services& svc) : svc_(svc) {}

  // The save file in the per-user data folder.
  std::filesystem::path SAVE_PATH() const;

  bool save_game();
  void autosave() { save_game(); }
  bool load_game();
  bool has_save() const;

  // The document as it would be written now; changes no service.
  Json gather() const;
  // Sorted keys, one tab per level, UTF-8 (malformed bytes replaced).
  static std::string serialize(const Json& document);

  bool loading() const { return loading_; }
  // The last save did not reach the disk (the run in memory is newer than
  // the file).
  bool last_save_failed() const { return last_save_failed_; }

  // The last step of a write: moving the finished temporary file over the
  // save. Replaceable so tests can interrupt a save right before it.
  std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)> rename_step;

  // The entries in the order they are gathered and handed back on load.
  static const std::vector<std::string>& entry_keys();

private:
  struct Entry {
    const char* key;
    Json fallback;  // handed to the owner when the key is missing or of the wrong type
    std::function<Json(Services&)> save;
    std::function<void(Services&, const Json&)> load;
  };
  static const std::vector<Entry>& entries();
  template <class Owner>
  static Entry owned(const char* key, Json fallback);
  bool write_file(const std::string& text);
  void move_aside();

  Services& svc_;
  bool loading_ = false;
  bool save_held_ = false;
  bool last_save_failed_ = false;
};

}  // namespace zt
