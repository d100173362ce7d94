/*
 * Reads the promotion record from the root downwards, entering each object only if it was found.
 * The two top-level objects are handled separately, so a fault in one leaves the other readable.
 * Products are written straight into the result, whose defaults stand wherever nothing was read.
 */
#include "services/web/cross_promo_json.h"

#include "services/web/remote_record_reader.h"

namespace {
void ReadProduct(const RemoteRecordReader& reader, const JsonValue& product,
                 const std::string& path, CrossPromoJSON::Product& out) {
  reader.String(product, path, "url", out.url);
  reader.String(product, path, "image", out.image);
}

void ReadSmallAds(const RemoteRecordReader& reader, const JsonValue& smart,
                  std::vector<CrossPromoJSON::Product>& out) {
  const char* path = "smart_more_app.small_ad";
  const auto ads = reader.Array(smart, "smart_more_app", "small_ad");
  if (!ads) return;
  const size_t count = reader.EntriesToRead(*ads, path);
  for (size_t i = 0; i < count; ++i) {
    const std::string entryPath = std::string(path) + "[" + std::to_string(i) + "]";
    // Tested before emplace_back, so an entry that is not an object adds no product. An object
    // without a url or image still adds one, whose isLoaded() is false.
    if (!reader.IsObjectEntry((*ads)[i], entryPath)) continue;
    ReadProduct(reader, (*ads)[i], entryPath, out.emplace_back());
  }
}
}  // namespace

CrossPromoJSON CrossPromoJSON::Read(std::string_view text) {
  const RemoteRecordReader reader("CrossPromoJSON");
  CrossPromoJSON promo;
  const std::optional<JsonValue> root = reader.Root(text);
  if (!root) return promo;
  if (auto smart = reader.Object(*root, "", "smart_more_app")) {
    // A missing big_ad does not stop the small ones from being read below.
    if (auto big = reader.Object(*smart, "smart_more_app", "big_ad")) {
      ReadProduct(reader, *big, "smart_more_app.big_ad", promo.smart_more_app.big_ad);
    }
    ReadSmallAds(reader, *smart, promo.smart_more_app.small_ad);
  }
  if (auto rate = reader.Object(*root, "", "number_level_passed_to_rate")) {
    reader.Int(*rate, "number_level_passed_to_rate", "rate_condition",
               promo.number_level_passed_to_rate.rate_condition);
  }
  return promo;
}
