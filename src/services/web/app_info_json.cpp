/*
 * Fills an AppInfoJSON from text through a RemoteRecordReader. Read starts from a default record
 * and overwrites what can be read, so an unusable root returns plain defaults. The two coin
 * objects and the install list are read independently of each other.
 */
#include "services/web/app_info_json.h"

#include "services/web/remote_record_reader.h"

namespace {
void ReadCoins(const RemoteRecordReader& reader, const JsonValue& root, std::string_view key,
               AppInfoJSON::Coins& out) {
  // The key serves twice: it finds the object in the root and then acts as the path of the value
  // inside it.
  if (auto object = reader.Object(root, "", key)) reader.Int(*object, key, "coins", out.coins);
}

AppInfoJSON::InstallApp ReadInstallApp(const RemoteRecordReader& reader, const JsonValue& entry,
                                       const std::string& path) {
  AppInfoJSON::InstallApp app;
  reader.String(entry, path, "name", app.name);
  reader.String(entry, path, "description", app.description);
  reader.Int(entry, path, "coin", app.coin);
  reader.String(entry, path, "url", app.url);
  reader.String(entry, path, "icon", app.icon);
  reader.String(entry, path, "package", app.package);
  return app;
}
}  // namespace

AppInfoJSON AppInfoJSON::Read(std::string_view text) {
  const RemoteRecordReader reader("AppInfoJSON");
  AppInfoJSON info;
  const std::optional<JsonValue> root = reader.Root(text);
  if (!root) return info;
  ReadCoins(reader, *root, "videoCoin", info.videoCoin);
  ReadCoins(reader, *root, "ratingCoin", info.ratingCoin);
  if (auto apps = reader.Array(*root, "", "installApps")) {
    const size_t count = reader.EntriesToRead(*apps, "installApps");
    for (size_t i = 0; i < count; ++i) {
      const std::string path = "installApps[" + std::to_string(i) + "]";
      // Other entries are skipped, so positions can shift: if entry 1 is not an object, entry 2
      // lands at index 1, though its path still says 2.
      if (reader.IsObjectEntry((*apps)[i], path)) {
        info.installApps.push_back(ReadInstallApp(reader, (*apps)[i], path));
      }
    }
  }
  return info;
}
