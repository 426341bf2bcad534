// One libFuzzer harness over everything that reads bytes from outside. The variable READER chooses among them.
// Refusing the input with an exception is correct; only a crash, a hang or a sanitizer's report is a finding.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "alliance_war/MsgHandler.h"
#include "alliance_war/castle/CastleBriefModel.h"
#include "alliance_war/replay/ReplayData.h"
#include "app/Datas.h"
#include "app/UpdateSeed.h"
#include "bosses/BossPushHandlers.h"
#include "chat/ChatData.h"
#include "chat/GoogleTrans.h"
#include "chat/MessageItem.h"
#include "chat/SocketConnect.h"
#include "core/JSONParse.h"
#include "core/Keys.h"
#include "core/RestartEventTrigger.h"
#include "engine/content/Bundle.h"
#include "engine/content/PictureIndex.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/device/GameServices.h"
#include "engine/device/Preferences.h"
#include "engine/device/Store.h"
#include "engine/gui/Captions.h"
#include "engine/render/PlainPng.h"
#include "engine/text/TextLayout.h"
#include "fuzz/RealmReaders.h"
#include "gamedata/CSVReader.h"
#include "gamedata/CryptographyUtil.h"
#include "gamedata/FileZip.h"
#include "gamedata/Strings.h"
#include "gamedata/TableSource.h"
#include "gamedata/tables/CustomChestControl.h"
#include "gamedata/tables/GearLevelUpDataTable.h"
#include "gamedata/tables/MystryChestControl.h"
#include "mail/GearReport.h"
#include "mail/Message.h"
#include "mail/MessageDAO.h"
#include "mail/SerializationUtils.h"
#include "net/http/Envelope.h"
#include "net/http/Redaction.h"
#include "net/proto/wrs_chat.pb.h"
#include "net/proto/wrs_nerror.pb.h"
#include "net/proto/wrs_rename.pb.h"
#include "net/socket/Frame.h"
#include "net/socket/PushHandlers.h"
#include "net/socket/SystemHandlers.h"
#include "purchases/AmazonPayment.h"
#include "purchases/stores/GooglePlayPayment.h"
#include "tutorial/feature/NewFteConditions.h"
#include "tutorial/feature/NewFteData.h"

namespace {

using namespace vellgard;
using namespace vellgard::QVR::DataTable;
using Reader = void (*)(const std::string&);

void readJson(const std::string& bytes) {
  if (const Hash tree = JSONParse::Parse(bytes)) tree.toJson();
}

/// An answer as the server sends it, and what a report and a log make of it.
void readAnswer(const std::string& bytes) {
  static const Envelope envelope({.signingKey = "key", .passPhrase = "phrase", .signatureSalt = "salt"});
  withoutSecrets(bytes);
  withoutSecrets(engine::WebForm::parse(bytes)).body();
  if (const Hash tree = JSONParse::Parse(envelope.DESDeCode(bytes))) tree.toJson();
}

void readCsv(const std::string& bytes) {
  CSVReader::ofText(bytes).ReadIntoString();
  CSVReader::ofText(bytes).ReadInHash();
  CSVReader::ofText(bytes).ReadAllianceBoss();
}

void readTabSeparated(const std::string& bytes) {
  DataTable().UpdateItemsFromString<GearLevelUp>(bytes, {0, 1});
  CustomChestControl().ParseData(bytes);
  MystryChestControl().ParseData(bytes);
}

void readStrings(const std::string& bytes) { Strings(bytes).ToString(); }

void readCacheFile(const std::string& bytes) {
  static const std::string path = std::filesystem::path(std::getenv("TMPDIR")) / fmt::format("cache-{}", getpid());
  FileZip::UnZipStream(bytes);
  std::ofstream(path, std::ios::binary) << bytes;
  CryptographyUtil::DecryptStringFromFile(path);
}

void readBundle(const std::string& bytes) { engine::Bundle(bytes).findPicture("icon"); }

/// The index of a bundle's pictures, with the captions that some of its lines end with, and each picture that it
/// names as a screen asks for it.
void readPictureIndex(const std::string& bytes) {
  engine::PictureIndex index(bytes, [](const std::string&) { return nullptr; });
  for (std::string_view rest = bytes; !rest.empty();) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    const std::size_t kindEnd = line.find('\t');
    if (kindEnd == std::string_view::npos) continue;
    const std::string_view path = line.substr(kindEnd + 1, line.find('\t', kindEnd + 1) - kindEnd - 1);
    engine::captions::textOf(index.atPath(path));
    index.named(path.substr(path.rfind('/') + 1));
  }
  index.hasFolder("icons");
}

/// The castle's answers as the castle screen reads them: the castle, the realm's notice of a change under "news", then
/// a gift of marble under "gift" and the notice once more, as the giver hears of his own gift.
void readCastle(const std::string& bytes) {
  const Hash answer = JSONParse::Parse(bytes);
  if (!answer) return;
  engine::Node& node = engine::Node::create("castle");
  auto& model = node.add<CastleBriefModelGame>();
  model.RequestInitOK(answer);
  model.TakeCastleNews(answer.child("news"));
  model.OnDonateReqOK(answer.child("gift"));
  model.TakeCastleNews(answer.child("news"));
  engine::destroy(&node);
}

void readRichText(const std::string& bytes) {
  engine::TextLayout::of(bytes, {.wrap = bytes.size() % 2 == 0}, {300, 120});
  engine::TextLayout::collect();
}

void readFrames(const std::string& bytes) {
  constexpr std::size_t kPiece = 7;
  FrameReader reader;
  for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
    reader.append(std::string_view(bytes).substr(at, kPiece));
    while (reader.next()) continue;
  }
}

/// The places on the map that a line's text names, as its row finds and spaces them.
void readPlaces(const std::string& text) { MessageItem::placesIn(MessageItem::SplitCoorInMsg(text)); }

/// What a relayed chat line or rename notice becomes, once merged with the rows that came before it.
void readChatLine(const std::string& bytes) {
  SocketConnect& chat = SocketConnect::getInstance();
  if (wrs_chat::chatinfo line; line.ParseFromString(bytes))
    chat.AddChatMessage(SocketConnect::rowOf(line));
  else if (wrs_rename::rename notice; notice.ParseFromString(bytes))
    chat.AddChatMessage(SocketConnect::rowOf(notice));
  chat.GetChatList();
  for (const Hash& row : chat.getAllChatItem()) {
    ChatData::getChatParams(row);
    ChatClient::exceptionText(row);
    readPlaces(row.child("message").toText());
  }
}

/// The answer of the chat poll, with its new lines of every channel.
void readChatPoll(const std::string& bytes) {
  if (const Hash answer = JSONParse::Parse(bytes)) ChatData::getInstance().onPollAnswer(answer);
  for (const Hash& row : ChatData::getInstance().getGlobleItem()) readPlaces(row.child("message").toText());
  PerSession<ChatData>::drop();
}

/// A packet of the push connection: the first byte chooses whose.
void readPush(const std::string& bytes) {
  if (bytes.empty()) return;
  static const std::vector<std::function<std::unique_ptr<INewPacketHandler>()>> handlers{
      [] { return std::make_unique<NewDragonBossInfoHandler>(); },
      [] { return std::make_unique<NewBattleInfoHandler>(); },
      [] { return std::make_unique<NewPersonalBossInfoHandler>(); },
      [] { return std::make_unique<NewPersonalBossSummonHandler>(); },
      [] { return std::make_unique<NewPersonalBossUpdateHandler>(); },
      [] { return std::make_unique<NewRallyBossInfoHandler>(); },
      [] { return std::make_unique<NewRallyBossSummonHandler>(); },
      [] { return std::make_unique<NewRallyBossUpdateHandler>(); },
      [] { return std::make_unique<NewRallyBossMarchHandler>(); },
      [] { return std::make_unique<NewMsgNotifyHandler>(); },
      [] { return std::make_unique<NewEventRespHandler>(); }};
  handlers[std::uint8_t(bytes[0]) % handlers.size()]()->Handle(bytes.substr(1));
}

/// A packet of the chat and system connection that is no chat line: a siege notice of the alliance war, a scout's
/// event or an error. The first byte chooses whose.
void readSystem(const std::string& bytes) {
  if (bytes.empty()) return;
  const std::string payload = bytes.substr(1);
  switch (std::uint8_t(bytes[0]) % 3) {
    case 0:
      return MsgHandler().Handle(payload);
    case 1:
      return EventRespHandler().Handle(payload);
    default:
      // An error that asks the game to sign in again starts a sign-in, which reads nothing more of it.
      if (wrs_nerror::nerror error; error.ParseFromString(payload) && error.restart() > 0) return;
      ErrorHandler().Handle(payload);
  }
}

/// The device's mail database, as a damaged or planted file would leave it.
void readMailCache(const std::string& bytes) {
  MessageDAO::SetMessageReady();
  MessageDAO& cache = MessageDAO::getInstance();
  std::ofstream(cache.databasePath(), std::ios::binary | std::ios::trunc) << bytes;
  try {
    cache.MessageStatistics();
    cache.SelectInboxMessages(1, Message::pageSize);
    cache.SelectOutBoxMessages(1, Message::pageSize);
    cache.SelectReports(1, Message::pageSize);
    cache.SetMessageReaded(1, false);
    cache.DeleteReport(1);
  } catch (const std::exception&) {
  }
  cache.DestroyDB();
}

/// One step of a reader that may refuse its input: a refusal ends that step, and the reader goes on with the next.
template <class Work>
void attempt(Work&& work) {
  try {
    work();
  } catch (const std::exception&) {
  }
}

/// Each input starts from an empty cache, as a session that found its file damaged does.
void forgetMailCache() {
  MessageDAO::getInstance().DestroyDB();
  PerSession<MessageDAO>::drop();
  PerSession<Message>::drop();
}

/// A list answer of mail or reports, stored in the cache and read back page by page as the boxes list them.
void readMailAnswer(const std::string& bytes) {
  const Hash answer = JSONParse::Parse(bytes);
  if (!answer) return;
  MessageDAO::SetMessageReady();
  MessageDAO& cache = MessageDAO::getInstance();
  const std::vector<Hash> mails = answer.child("message").values();
  attempt([&] { cache.InsertOutBoxMessage(mails); });
  attempt([&] { cache.InsertInboxMessage(mails, answer.child("isSys").toBool()); });
  attempt([&] { cache.InsertReportMessage(answer.child("arReports").values()); });
  attempt([&] { cache.SelectInboxMessages(1, Message::pageSize); });
  attempt([&] { cache.SelectOutBoxMessages(1, Message::pageSize); });
  attempt([&] {
    const Hash reports = cache.SelectReports(1, Message::pageSize);
    for (const Hash& report : reports ? reports.values() : std::vector<Hash>{}) {
      Message::getInstance()._InitMarchReportInternal(report);
      Message::getInstance().getMarchReportTitle(report);
    }
  });
  forgetMailCache();
}

/// Mail and reports stored, then flags of the ruler's other devices that the storage refuses to write, as the realm
/// tells them, and the boxes listed page by page and counted with those changes waiting; then the storage takes them.
void readOwedMail(const std::string& bytes) {
  const Hash answer = JSONParse::Parse(bytes);
  if (!answer) return;
  MessageDAO::SetMessageReady();
  MessageDAO& cache = MessageDAO::getInstance();
  attempt([&] { cache.InsertInboxMessage(answer.child("message").values(), answer.child("isSys").toBool()); });
  attempt([&] { cache.InsertOutBoxMessage(answer.child("sent").values()); });
  attempt([&] { cache.InsertReportMessage(answer.child("arReports").values()); });
  cache.CloseDB();
  Message& mail = Message::getInstance();
  sqlite3* other = nullptr;
  if (sqlite3_open(cache.databasePath().c_str(), &other) == SQLITE_OK &&
      sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
    attempt([&] { mail.TakeFlagsFromElsewhere(answer.child("flags")); });
    for (int pageNo = 0; pageNo <= 3; ++pageNo) {
      attempt([&] { mail.ShowList("inbox", pageNo, [](const Hash&, const std::vector<Hash>&) {}); });
      attempt([&] { mail.ShowList("outbox", pageNo, [](const Hash&, const std::vector<Hash>&) {}); });
      attempt([&] { mail.ShowReportList(pageNo, [](const std::vector<Hash>&) {}); });
    }
    attempt([&] { mail.MessageStatistics(); });
    for (const MessageCacheType box : {MessageCacheType::inbox, MessageCacheType::outbox, MessageCacheType::report})
      attempt([&] { mail.CountPage(box); });
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_close_v2(other);
  mail.StorageMayHaveChanged();
  attempt([&] { mail.MessageStatistics(); });
  attempt([&] { mail.ShowList("inbox", 1, [](const Hash&, const std::vector<Hash>&) {}); });
  forgetMailCache();
}

/// A refresh's answer over a seed of a city with a march under way and the boxes' free play held: its marches' times
/// and statuses, the free play and the rest of what it brings.
void readRefresh(const std::string& bytes) {
  const Hash answer = JSONParse::Parse(bytes);
  if (!answer) return;
  const Hash seed = JSONParse::Parse(
      R"({"hasFreePlay":"true","players":{},"outgoing_marches":{"c7":{"m3":{"marchId":3,"marchType":4,"marchStatus":1,)"
      R"("marchUnixTime":100,"destinationUnixTime":400,"returnUnixTime":700,"fromCityId":7}}},)"
      R"("queue_atkinc":{},"citystats":{"city7":{"pop":[1,2,3,4],"gold":[5,6]}},"resources":{"city7":{}}})");
  UpdateSeed updates;
  updates.init(seed);
  try {
    updates.autoUpdateResult(answer);
  } catch (const std::exception&) {
  }
  RestartEventTrigger::OnRestart();
}

/// A record in the form that the mail cache keeps outbox mails and reports in.
void readStoredRecord(const std::string& bytes) {
  if (const Hash table = SerializationUtils::BytesToHashtable(bytes))
    SerializationUtils::BytesToHashtable(SerializationUtils::HashtableToBytes(table));
}

/// A mail or report body as a list answer or the cache gives it, and what the report screens read of it.
void readReport(const std::string& bytes) {
  if (!bytes.empty()) SerializationUtils::BytesToHashtable(bytes);
  const Hash body = JSONParse::Parse(bytes);
  if (!body) return;
  Message::orderArrayById(body);
  Message::getMineReportTitle(body);
  Message& mail = Message::getInstance();
  mail._InitMarchReportInternal(body);
  mail.getMarchReportTitle(body, body.child("names"));
  GearReport& report = GearReport::Instance();
  report.ParseSelf(body, 0);
  report.ParseEnemy(body, 1);
  report.ParseChest(body);
  PerSession<GearReport>::drop();
  PerSession<Message>::drop();
}

/// A battle replay of the alliance war as the realm answers it, written out again, and the table form of one.
void readReplay(const std::string& bytes) {
  using namespace vellgard::Models::AllianceWar::BattleReplay;
  if (const auto response = ReplayData::ParseResponse(bytes); response.data) {
    ReplayData::ParseResponse(fmt::format(R"({{"ok":true,"data":{}}})", response.data->ToJson()));
    for (std::size_t round = 0; round < response.data->allEntityRoundData.size(); ++round)
      response.data->GetRoundData(int(round));
  }
  ReplayEditorCSVModel::FromTable(bytes);
}

/// The translation service's answer to a chat line.
void readTranslation(const std::string& bytes) { GoogleTrans::readAnswer(bytes); }

/// The purchase data of a store, the tablet store's packages and a pending receipt kept on the device.
void readReceipt(const std::string& bytes) {
  const auto parsed = GooglePlayPayment::ParseData(bytes);
  GooglePlayPayment::GetTrk(parsed.payload);
  GooglePlayPayment::GetPayoutID(parsed.payload);
  AmazonPayment::getInstance().SetProductPackages(bytes);
  constexpr char kRecord[] = "0123456789abcdef0123456789abcdef";
  AmazonPaymentRecorder& records = AmazonPaymentRecorder::getInstance();
  if (!AmazonPaymentRecorder::isRecordName(kRecord)) return;
  std::ofstream(records.path + kRecord, std::ios::binary | std::ios::trunc) << bytes;
  records.getRecords();
  records.delRecord(kRecord);
}

/// A feature tutorial's list entry and steps, and its conditions on their own.
void readTutorialScript(const std::string& bytes) {
  NewFteConditions::BuildFromJson(bytes);
  const Hash script = JSONParse::Parse(bytes);
  if (!script) return;
  NewFteData tutorial;
  tutorial.LoadStepDatasFromJson(script.child("Datas"));
  for (const Hash& entry : script.child("Datas").values()) NewFteData().ParseJson(entry);
}

/// A downloaded game data table, the strings among them, through its own loader: the first byte chooses which.
void readTable(const std::string& bytes) {
  static const std::vector<TableSource> tables = [] {
    std::vector<TableSource> all = tableSources();
    all.push_back(stringsSource());
    return all;
  }();
  if (bytes.empty()) return;
  const TableSource& table = tables[std::uint8_t(bytes[0]) % tables.size()];
  GdsInfo info{.gdsType = table.type, .gdsContent = bytes.substr(1), .serverGdsVersion = 1, .loadToRam = true};
  if (table.storage.save && table.storage.save(info) && table.storage.prepare) table.storage.prepare();
  // The strings merge into what came before; each input starts from none, as a first download does.
  Strings::free();
}

/// A picture of a downloaded bundle or of the game's own folder, read as the bake writes them: the first two bytes give
/// the size that the picture's index tells.
void readPicture(const std::string& bytes) {
  if (bytes.size() < 2) return;
  const auto side = [&](std::size_t at) { return std::uint8_t(bytes[at]) % 64 + 1; };
  engine::png::readPlain({reinterpret_cast<const std::uint8_t*>(bytes.data()) + 2, bytes.size() - 2}, side(0), side(1));
}

/// The settings file in the data folder, as a damaged or planted one would leave it, with the pending purchases that
/// the store keeps in it. A setting written after it must read back whole, or the next start loses every setting.
void readPreferences(const std::string& bytes) {
  namespace preferences = engine::preferences;
  const std::filesystem::path file = engine::device::dataFolder() / "preferences";
  std::filesystem::remove(file.string() + ".damaged");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  preferences::reload();
  preferences::getInt("PracticeStore.lastOrder");
  preferences::getFloat("volume");
  engine::store::openPurchases();
  engine::store::lastBought();
  const std::string probe = bytes.substr(0, bytes.size() / 2);
  preferences::setString(probe, bytes);
  preferences::reload();
  if (preferences::getString(probe) != bytes) std::abort();
  preferences::clear();
}

/// The phone's game-service player, as a damaged or planted file beside the game's data would leave him. One read
/// from it and signed in again must read back the same.
void readServicePlayer(const std::string& bytes) {
  namespace services = engine::gameServices;
  std::ofstream(engine::device::dataFolder() / "game-services", std::ios::binary | std::ios::trunc) << bytes;
  const auto player = services::localPlayer();
  if (!player) return;
  services::signIn(player->id, player->alias);
  const auto again = services::localPlayer();
  if (!again || again->id != player->id || again->alias != player->alias) std::abort();
}

Reader chosenReader() {
  const std::map<std::string, Reader> readers{{"json", readJson},
                                              {"csv", readCsv},
                                              {"tsv", readTabSeparated},
                                              {"strings", readStrings},
                                              {"cache", readCacheFile},
                                              {"bundle", readBundle},
                                              {"pictureindex", readPictureIndex},
                                              {"castle", readCastle},
                                              {"text", readRichText},
                                              {"frames", readFrames},
                                              {"answer", readAnswer},
                                              {"chatline", readChatLine},
                                              {"chatpoll", readChatPoll},
                                              {"push", readPush},
                                              {"mailcache", readMailCache},
                                              {"report", readReport},
                                              {"receipt", readReceipt},
                                              {"script", readTutorialScript},
                                              {"table", readTable},
                                              {"stored", readStoredRecord},
                                              {"picture", readPicture},
                                              {"system", readSystem},
                                              {"mailanswer", readMailAnswer},
                                              {"mailowed", readOwedMail},
                                              {"refresh", readRefresh},
                                              {"replay", readReplay},
                                              {"translation", readTranslation},
                                              {"preferences", readPreferences},
                                              {"serviceplayer", readServicePlayer},
                                              {"request", fuzzing::readRequest},
                                              {"packet", fuzzing::readPacket},
                                              {"campaignkey", fuzzing::readCampaignKey}};
  const char* name = std::getenv("READER");
  return readers.at(name ? name : "json");
}

}  // namespace

/// The readers of the player's own files work under a data folder of their own, with the client's state set up.
bool setUp() {
  const std::filesystem::path folder = std::filesystem::path(std::getenv("TMPDIR")) / fmt::format("data-{}", getpid());
  std::filesystem::create_directories(folder);
  engine::device::setDataFolder(folder);
  Datas::Instance().init();
  return true;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = setUp();
  static const Reader read = chosenReader();
  (void)ready;
  try {
    read(std::string(data, data + size));
  } catch (const std::exception&) {
  }
  return 0;
}
