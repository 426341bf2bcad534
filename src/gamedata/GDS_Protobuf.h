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

  virtual void Init();
  virtual std::string GetFileName() const { return "proto_default"; }

  std::string ResourceFilePath() const { return "Data/" + GetFileName(); }
  std::string GetFilePath() const { return applicationTxtDir + '/' + GetFileName() + FILE_SUFFIX; }
  bool IsGDSFileExist() const;

  void SaveDataToLocal(std::string_view bytes, bool load2RAM, bool bReload);
  void LoadDataFromLocal();

 protected:
  virtual void ParseGDSData(std::string_view /*bytes*/) {}

  std::string applicationTxtDir;
};

}  // namespace vellgard
