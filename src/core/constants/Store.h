/*
 * Holds compile-time constants and no logic, one namespace per subject: integer codes, text keys
 * and a few layout measures. The integer groups are plain ints, so the compiler accepts a code
 * from the wrong group; the namespace at the point of use is the only guard. Text keys match by
 * exact spelling and case.
 */
#pragma once

// Purchases, offers, tracking, sharing and device links: values shared with the server and the data tables.

namespace vellgard::Constant {

namespace PaymentOfferType {
inline constexpr int Starsivler = 1;
inline constexpr int Special = 2;
}  // namespace PaymentOfferType

namespace PaymentOfferConst {
// Negative, so a field that carries it must be signed.
inline constexpr int BEGINNER_OFFERID = -1;
inline constexpr int BUY_EVENT_TYPE = 4;
}  // namespace PaymentOfferConst

namespace PaymentBI {
// The codes have gaps at 3 and 9 and include -2, so they can't index an array.
inline constexpr int BegginerOpen = 0;
inline constexpr int MenuOpen = 1;
inline constexpr int BuyOpen = 2;
inline constexpr int BlueLight = 4;
inline constexpr int PayOffer = 5;
inline constexpr int Cancel = 6;
inline constexpr int DirectGemsOpen = 7;
inline constexpr int DirectDollaOpen = 8;
inline constexpr int RewardOfferOpen = -2;
inline constexpr int GET_StARSILVER = 10;
inline constexpr int GET_DETAIL = 11;
}  // namespace PaymentBI

namespace PayNoticeType {
// PaymentBI numbers similar names differently: the beginner entry is 0 there and 1 here, BlueLight
// 4 there and 2 here. Don't pass one for the other.
inline constexpr int Begginer = 1;
inline constexpr int BlueLight = 2;
}  // namespace PayNoticeType

namespace OfferToolType {
inline constexpr int REWARD_OFFER = 1;
inline constexpr int MYSTERY_OFFER = 2;
inline constexpr int FREEBIE_OFFER = 3;
inline constexpr int CUSTOMCHEST_OFFER = 4;
}  // namespace OfferToolType

namespace SalePrice {
inline constexpr int Text_OffsetX1 = 34;
inline constexpr int DeLine_OffsetX = 30;
inline constexpr int DeLine_Height = 20;
inline constexpr int DeLine_OffsetY = 5;
// The widths grow by 12 and then by 14, so the third can't be computed from the first two.
inline constexpr int DeLine_Wid1 = 18;
inline constexpr int DeLine_Wid2 = 30;
inline constexpr int DeLine_Wid3 = 44;
inline constexpr int Text_OffsetX2 = 85;
}  // namespace SalePrice

namespace BIType {
inline constexpr int FTE = 100;
inline constexpr int PAYMENT = 400;
inline constexpr int TORVANEBI = 1400;
inline constexpr int PUSH = 1401;
inline constexpr int NOTICE = 1402;
inline constexpr int ALLIANCE_INVITATION_CLICK = 1403;
inline constexpr int RATERBI = 1500;
inline constexpr int MOONRUNE = 2000;
}  // namespace BIType

namespace PushType {
// Numbers kept as text, and not listed in numeric order: Training_Complete is "1003" but stands
// after "1005". Compare them as strings.
inline constexpr char Building_Complete[] = "1001";
inline constexpr char Research_Complete[] = "1002";
inline constexpr char March_Complete[] = "2005";
inline constexpr char Food[] = "1004";
inline constexpr char BeginnerProtect[] = "1005";
inline constexpr char Training_Complete[] = "1003";
inline constexpr char Return_Game[] = "4003";
inline constexpr char Wall_Training_Complete[] = "1006";
}  // namespace PushType

namespace ShareType {
inline constexpr int Share_Twitter = 1;
inline constexpr int Share_FaceBook = 2;
inline constexpr int Share_EMail = 3;
inline constexpr int Share_SMS = 4;
}  // namespace ShareType

namespace LinkerType {
// Case and word breaks vary between these texts ("getGems", "shop_misc", "EventCenter"), and
// SIEGETOWER is "roundtower". Copy them exactly; don't derive them from the names.
inline constexpr char URL[] = "url";
inline constexpr char SHOP[] = "shop";
inline constexpr char INVENTORY[] = "inventory";
inline constexpr char ALLIANCE[] = "alliance";
inline constexpr char QUEST[] = "quest";
inline constexpr char GET_GEMS[] = "getGems";
inline constexpr char TORVANE_ID[] = "torvaneID";
inline constexpr char HELP[] = "help";
inline constexpr char SHARE[] = "share";
inline constexpr char SHOP_MISC[] = "shop_misc";
inline constexpr char SHOP_RES[] = "shop_res";
inline constexpr char SHOP_CHEST[] = "shop_chest";
inline constexpr char PAYMENT[] = "payment";
inline constexpr char EVENTCENTER[] = "EventCenter";
inline constexpr char SIEGETOWER[] = "roundtower";
inline constexpr char WHEELGAME[] = "WheelGame";
inline constexpr char TIMEPERIOD[] = "TimePeriod";
inline constexpr char COMMUNITY[] = "Community";
}  // namespace LinkerType

namespace NativeDefine {
// Most of these texts drop the QLX_ prefix, but QLX_DEVICE_TOKEN keeps it, so a key can't be built
// by stripping the name.
inline constexpr char QLX_WORLD_URL[] = "WORLD_URL";
inline constexpr char QLX_AUTH[] = "AUTH_VAR";
inline constexpr char QLX_FB_TOKEN[] = "FB_TOKEN";
inline constexpr char QLX_DEVICE_TOKEN[] = "QLX_DEVICE_TOKEN";
inline constexpr char QLX_PUSH_NOTIFICATION[] = "PUSH_TYPE";
inline constexpr char QLX_PUSH_STOREKEY[] = "presendBI";
inline constexpr char QLX_DEEP_LINK_URL[] = "DEEP_LINK_URL";
inline constexpr char QLX_ANDROID_PUSH_NOTIFICATION[] = "ANDROID_PUSH_TYPE";
}  // namespace NativeDefine

namespace LoginInfor {
inline constexpr char LAST_LOGIN_DATE[] = "lastLoginDate";
// The text speaks of the login although the constant speaks of the push time; search for both when
// tracing this key.
inline constexpr char LAST_PUSH_TIME[] = "lastLoginInfor";
}  // namespace LoginInfor

namespace PlayerPrefsSetting {
// The key is matched as spelt; a corrected spelling would be a different key.
inline constexpr char ShowGrardianStatueTip[] = "ShowGrardianStatueTip";
}  // namespace PlayerPrefsSetting

}  // namespace vellgard::Constant
