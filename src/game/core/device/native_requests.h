// Requests that only a phone could make. On a desktop they do nothing.
#pragma once

#include <string_view>

namespace game {

struct iOSCameraPermission {
  static void VerifyPermission(std::string_view /*objectName*/, std::string_view /*callbackName*/) {}
};

struct iOSReviewRequest {
  static void Request() {}
};

}  // namespace game
