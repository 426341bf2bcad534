// The base of a game data table that is one serialised protobuf message, cached unencrypted.
#pragma once

#include <string>
#include <string_view>

namespace vellgard {

class GDS_Protobuf {
 public:
  static constexpr char FILE_SUFFIX[] = ".bytes";

  GDS_Protobuf() { GDS_Protobuf::Init(); }
  virtual ~GDS_Protobuf() = default;

  /// Makes the cache folder if it is missing.
  virtual void Init();
  virtual std::string GetFileName() const { return "proto_default"; }

  std::string ResourceFilePath() const { return "Data/" + GetFileName(); }
  /// In the client state's cache folder, wherever that is set now.
  std::string GetFilePath() const;
  bool IsGDSFileExist() const;

  void SaveDataToLocal(std::string_view bytes, bool load2RAM, bool bReload);
  void LoadDataFromLocal();

 protected:
  virtual void ParseGDSData(std::string_view /*bytes*/) {}
};

}  // namespace vellgard
