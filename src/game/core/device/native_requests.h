// Requests that only an Apple phone could make. Anywhere else they do nothing.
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
