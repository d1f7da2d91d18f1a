// A desktop has nobody to share with, so a sheet says where the file is.
#pragma once

#include "platform/services.h"
#include "platform/share_sheet.h"
#include "platform/sheets.h"

namespace platform {

class DesktopShareSheet : public ShareSheet {
 public:
  void Share(const std::string& body, const std::filesystem::path& file, const std::string& /*mimeType*/) override {
    Service<Sheets>().Show({.name = sheet::kShare, .fields = {{"text", body}, {"file", file.string()}}});
  }
};

}  // namespace platform
