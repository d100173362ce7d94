/*
 * Hands a downloaded picture to its callback as a sprite. Download and decoding errors land in one
 * string, so a single null check on the sprite logs either failure.
 */
#include "services/web/image_caching.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/raster/downloaded_sprite.h"
#include "services/web/www_request.h"

void ImageCaching::LoadImage(const std::string& url, callback<SpritePtr> done) {
  WWWRequest::GET(url, [done = std::move(done)](const HttpResponse& www) {
    std::string error = www.error;
    SpritePtr sprite;
    if (error.empty()) sprite = DecodeDownloadedSprite(www.body, maxPixels, kPixelsPerUnit, error);
    if (!sprite) debug::Log(error + " - " + www.url);
    if (done) done(std::move(sprite));
  });
}
