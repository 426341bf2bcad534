/*
 * Turns the realm's English texts into the language of their reader, with the English wording
 * itself as the key. A number at the end of a text is set aside first, the rest is sought in one
 * fixed table, and the number is joined on again. The form that takes a player only supplies the
 * language, and the same table can also be had as a list. A text without an entry comes back in
 * English, so a missing or misspelt key shows as an untranslated line and not as an error. The
 * table is the only state here, and nothing changes it once it is built.
 */
#include "realm/Speech.h"

#include <unordered_map>

#include "realm/Player.h"

namespace realm {
namespace {

using Texts = std::unordered_map<std::string_view, std::string_view>;

/// The realm's texts in French, under their English. Keep every {} and line break as the English has them.
const Texts& french() {
  // Built on the first call and then only read; should several threads arrive at once, the
  // language lets one build it while the others wait. Both sides of an entry are views, so they
  // must stay string literals: a view of a temporary string would dangle. Keys match byte for
  // byte, with their case, punctuation and spaces, so a change to an English text elsewhere needs
  // the same change here. Of two entries with equal keys one is dropped without a sound. A key
  // such as "Week 3" would never match, as spoken() cuts the number off and seeks "Week ".
  static const Texts texts{
      // Mail of the steward and of the accounts.
      {"Steward of the Realm", "Intendant du royaume"},
      {"Welcome to the realm", "Bienvenue dans le royaume"},
      {"Your stewards have kept the cities in good order. Reports of every march come here.",
       "Vos intendants ont tenu les cités en bon ordre. Les rapports de chaque marche arrivent ici."},
      {"Harvest festival", "Fête des moissons"},
      {"The granaries are full this season. Look to your storehouses before the raiders do.",
       "Les greniers sont pleins cette saison. Veillez sur vos entrepôts avant que les pillards ne s'en chargent."},
      {"To the market", "Au marché"},
      {"Tribute of week ", "Tribut de la semaine "},
      {"The provinces have sent their tribute. Your treasurers have counted it into the vaults.",
       "Les provinces ont envoyé leur tribut. Vos trésoriers l'ont compté dans les caveaux."},
      {"A new password", "Un nouveau mot de passe"},
      {"A new password was asked for the account {}. Sign in with this code as your password within a day: {}\nIt "
       "then becomes your password. If you did not ask for it, ignore this mail: your password stays as it is.",
       "Un nouveau mot de passe a été demandé pour le compte {}. Connectez-vous avec ce code comme mot de passe "
       "dans la journée : {}\nIl devient alors votre mot de passe. Si vous n'avez rien demandé, ignorez ce courrier : "
       "votre mot de passe reste le même."},
      {"This code has been used or replaced, and no longer opens the account.",
       "Ce code a été utilisé ou remplacé, et n'ouvre plus le compte."},
      // The contests of the event center.
      {"Might Tournament", "Tournoi de puissance"},
      {"Gain the most might while the tournament runs.", "Gagnez le plus de puissance pendant le tournoi."},
      {"Every point of might that you gain while the tournament runs counts. The ten best rulers of the realm win "
       "chests and glory, which they claim in the week after it ends.",
       "Chaque point de puissance gagné pendant le tournoi compte. Les dix meilleurs souverains du royaume gagnent "
       "coffres et gloire, qu'ils réclament dans la semaine qui suit sa fin."},
      {"Drill Day", "Jour d'exercice"},
      {"Train troops on Monday and reach the drill master's goals.",
       "Formez des troupes le lundi et atteignez les objectifs du maître d'armes."},
      {"Every troop that finishes its training on Monday counts. Each goal that you reach gives its chest to every "
       "ruler, whatever his rank; claim them all at once in the two days after the drill ends.",
       "Chaque troupe qui achève sa formation le lundi compte. Chaque objectif atteint donne son coffre à tout "
       "souverain, quel que soit son rang ; réclamez-les tous d'un coup dans les deux jours qui suivent l'exercice."},
      {"Clash of Peoples", "Choc des peuples"},
      {"Dwarves against Wizards: the might that each people gains decides.",
       "Nains contre Mages : la puissance que gagne chaque peuple décide."},
      {"From Monday to Friday the might that every ruler gains counts for his people. When the clash ends, every "
       "ruler of the people with the greater total who gained might claims the winners' prize. Rulers from level 5 "
       "take part.",
       "Du lundi au vendredi, la puissance que gagne chaque souverain compte pour son peuple. À la fin du choc, "
       "chaque souverain du peuple au plus grand total qui a gagné de la puissance réclame le prix des vainqueurs. "
       "Les souverains participent dès le niveau 5."},
      {"Gem Festival", "Fête des gemmes"},
      {"Spend gems during the festival and open its milestones.",
       "Dépensez des gemmes pendant la fête et ouvrez ses paliers."},
      {"Every gem that you spend while the festival runs counts. Each milestone opens a reward when your spending "
       "in the round reaches it; after 500 gems a new round begins.",
       "Chaque gemme dépensée pendant la fête compte. Chaque palier ouvre une récompense quand vos dépenses du tour "
       "l'atteignent ; après 500 gemmes, un nouveau tour commence."},
      {"Three Days of Valour", "Trois jours de bravoure"},
      {"Three contests, one after another; each place earns series points.",
       "Trois concours à la suite ; chaque place rapporte des points de série."},
      {"Build on Tuesday, drill on Wednesday and strike the realm's bosses on Thursday. The ten best of each day earn "
       "series points, and the best of the whole series win chests and glory.",
       "Bâtissez le mardi, entraînez-vous le mercredi et frappez les boss du royaume le jeudi. Les dix meilleurs de "
       "chaque jour gagnent des points de série, et les meilleurs de toute la série gagnent coffres et gloire."},
      {"Builders' Day", "Jour des bâtisseurs"},
      {"Gain might on Tuesday.", "Gagnez de la puissance le mardi."},
      {"Every point of might that you gain on Tuesday counts.", "Chaque point de puissance gagné le mardi compte."},
      {"Drillers' Day", "Jour des instructeurs"},
      {"Train troops on Wednesday.", "Formez des troupes le mercredi."},
      {"Every troop that finishes its training on Wednesday counts.",
       "Chaque troupe qui achève sa formation le mercredi compte."},
      {"Hunters' Day", "Jour des chasseurs"},
      {"Strike the realm's bosses on Thursday.", "Frappez les boss du royaume le jeudi."},
      {"All the life that your marches take from the realm's bosses on Thursday counts.",
       "Toute la vie que vos marches ôtent aux boss du royaume le jeudi compte."},
      {"Dragon Hunt", "Chasse au dragon"},
      {"Wound the dragons of the realm all week long.", "Blessez les dragons du royaume toute la semaine."},
      {"All the life that your marches take from the realm's bosses from Monday to Saturday counts. The ten who took "
       "the most claim chests and glory on Sunday.",
       "Toute la vie que vos marches ôtent aux boss du royaume du lundi au samedi compte. Les dix qui en ont ôté le "
       "plus réclament coffres et gloire le dimanche."},
      {"War Day", "Jour de guerre"},
      {"Sign up in the week, then kill the most troops on Saturday.",
       "Inscrivez-vous dans la semaine, puis tuez le plus de troupes le samedi."},
      {"Rulers sign up from Monday to Friday; once Saturday begins the lists are closed. Every enemy troop that a "
       "ruler who signed up kills on Saturday counts, and the ten best claim chests and glory on Sunday.",
       "Les souverains s'inscrivent du lundi au vendredi ; dès le samedi, les listes sont closes. Chaque troupe "
       "ennemie qu'un souverain inscrit tue le samedi compte, et les dix meilleurs réclament coffres et gloire le "
       "dimanche."},
      {" (last week)", " (sem. passée)"},
      {"Not in an alliance", "Sans alliance"},
      {"Tourney of the Worlds", "Joute des mondes"},
      {"The rulers of every world gain might against each other.",
       "Les souverains de tous les mondes gagnent de la puissance les uns contre les autres."},
      {"From Monday to Saturday every point of might that you gain counts, and the rulers of all the worlds are ranked "
       "together, each under the name of his world. The ten best claim chests and glory in the week after it ends.",
       "Du lundi au samedi, chaque point de puissance gagné compte, et les souverains de tous les mondes sont classés "
       "ensemble, chacun sous le nom de son monde. Les dix meilleurs réclament coffres et gloire dans la semaine qui "
       "suit sa fin."},
      {"Alliance Muster", "Levée d'alliance"},
      {"Alliances muster their troops on Monday and Tuesday.",
       "Les alliances lèvent leurs troupes le lundi et le mardi."},
      {"Every troop that a member of an alliance trains on Monday and Tuesday counts for his alliance. Board I ranks "
       "the alliances of the realm by all that their members trained, board II the members of your own alliance. When "
       "the muster ends, every member of the three best alliances who trained troops claims the prize of its place, in "
       "the two days that follow.",
       "Chaque troupe qu'un membre d'une alliance forme le lundi et le mardi compte pour son alliance. Le tableau I "
       "classe les alliances du royaume selon tout ce que leurs membres ont formé, le tableau II les membres de votre "
       "propre alliance. À la fin de la levée, chaque membre des trois meilleures alliances qui a formé des troupes "
       "réclame le prix de sa place, dans les deux jours qui suivent."},
      // The exchanges of the museums.
      {"Coin Collector", "Le collectionneur de pièces"},
      {"The Armourer's Trade", "Le métier de l'armurier"},
      {"Scholar's Bounty", "La manne du savant"},
      {"The Lost Expedition", "L'expédition perdue"},
      {"Tidal Offerings", "Offrandes des marées"},
      {"Echoes of the Deep Veins", "Échos des filons profonds"},
      // The world boss and the ladder war.
      {"The Ashen Behemoth", "Le Béhémoth cendré"},
      {"Strike the behemoth with your marches before it falls.",
       "Frappez le béhémoth avec vos marches avant qu'il ne tombe."},
      {"Each day the Ashen Behemoth rises over the realm. Every march that you send at it strikes at once, and its "
       "life falls for every ruler. You have three attacks a day and may buy more. The wheel of encouragement lends "
       "your attacks a buff. When it falls, or at sunset, every ruler who struck it claims the prize of his rank on "
       "the boss's page of the Events, once the results are counted.",
       "Chaque jour, le Béhémoth cendré se dresse sur le royaume. Chaque marche envoyée contre lui frappe aussitôt, et "
       "sa vie baisse pour tous les souverains. Vous avez trois attaques par jour et pouvez en acheter d'autres. La "
       "roue d'encouragement prête un bonus à vos attaques. Quand il tombe, ou au coucher du soleil, chaque souverain "
       "qui l'a frappé réclame le prix de son rang sur la page du boss, dans les Événements, une fois les résultats "
       "décomptés."},
      {"Place a knight and troops on your rung. Challenge rulers up to five rungs above you; beat their defence and "
       "you change places. When the war ends, every rung earns its prize.",
       "Placez un chevalier et des troupes sur votre échelon. Défiez les souverains jusqu'à cinq échelons au-dessus "
       "de vous ; battez leur défense et vous échangez vos places. À la fin de la guerre, chaque échelon reçoit son "
       "prix."},
      // Notices of sales and of the campaign's raid.
      {"Sale", "Promo"},
      {"More gems in every package until the weekend.", "Plus de gemmes dans chaque lot jusqu'au week-end."},
      // The title of a notice, under its icon at the edge of the screen: short.
      {"Harvest Raid", "Pillards\u00a0!"},
      {"The Harvest Raid has begun", "Le raid des moissons a commencé"},
      {"Raiders are at the granaries. Drive them off before the frost.",
       "Les pillards sont aux greniers. Chassez-les avant le gel."},
      // The pages of the privacy policy and of the terms.
      {"Privacy Policy", "Politique de confidentialité"},
      {"This is a practice realm that runs on your own machine. It keeps your progress and an id of your device in its "
       "data folder, and sends nothing anywhere else. Delete that folder, and it has forgotten you.",
       "Ceci est un royaume d'entraînement qui tourne sur votre propre machine. Il garde votre progression et un "
       "identifiant de votre appareil dans son dossier de données, et n'envoie rien ailleurs. Supprimez ce dossier, et "
       "il vous a oublié."},
      {"Service Terms", "Conditions d'utilisation"},
      {"This is a practice realm that runs on your own machine. Nothing in it costs money, and nothing in it has any "
       "value outside the game.",
       "Ceci est un royaume d'entraînement qui tourne sur votre propre machine. Rien n'y coûte d'argent, et rien n'y a "
       "de valeur en dehors du jeu."},
      // What the realm's lords say on the world channel, and write to a new neighbour.
      {"Grain is cheap at Greywatch this week.", "Le grain est bon marché à Greywatch cette semaine."},
      {"Who holds the ford at 402,398? My scouts came back empty.",
       "Qui tient le gué en 402,398 ? Mes éclaireurs sont revenus bredouilles."},
      {"The roads are quiet. Too quiet.", "Les routes sont calmes. Trop calmes."},
      {"Harvest is in. Time to train.", "La moisson est rentrée. Place à l'entraînement."},
      {"Any alliance looking for a steady lord?", "Une alliance cherche-t-elle un seigneur fiable ?"},
      {"Mind the wilds north of Ravensby, there is a camp at 417,400.",
       "Prenez garde aux terres sauvages au nord de Ravensby : il y a un camp en 417,400."},
      {"Good morning, neighbours.", "Bonjour, voisins."},
      {"My walls are up at last.", "Mes remparts sont enfin debout."},
      {"Good neighbours", "Bons voisins"},
      {"Our roads meet at the ford. Send word if raiders trouble you, and I will do the same.",
       "Nos routes se croisent au gué. Prévenez-moi si des pillards vous inquiètent, et j'en ferai autant."},
      // The community's activities.
      {"Tournament week on the chat server: post your best battle report and the council picks three rulers for a "
       "chest of hourglasses.",
       "Semaine de tournoi sur le serveur de discussion : publiez votre meilleur rapport de bataille, et le conseil "
       "choisit trois souverains pour un coffre de sabliers."},
      {"This month's painting contest is open on the community page. Show us your city in its finest skin.",
       "Le concours de peinture du mois est ouvert sur la page de la communauté. Montrez-nous votre cité sous sa "
       "plus belle apparence."},
      // The tips of the loading screen.
      {"Ask your alliance for help with a construction or a research: each ally who helps takes time off it.",
       "Demandez l'aide de votre alliance pour une construction ou une recherche : chaque allié qui aide en "
       "raccourcit la durée."},
      {"A new ruler's city is protected from attacks for seven days, or until his castle reaches level 5.",
       "La cité d'un nouveau souverain est à l'abri des attaques pendant sept jours, ou jusqu'à ce que son château "
       "atteigne le niveau 5."},
      {"The wounded of your battles wait in the hospital. Heal them there and they fight again.",
       "Les blessés de vos batailles attendent à l'hôpital. Soignez-les et ils combattront de nouveau."},
      {"The campaign's attacks cost energy, which grows back with time.",
       "Les attaques de la campagne coûtent de l'énergie, qui revient avec le temps."},
      // The chests of promotion codes.
      {"A founder's chest", "Coffre du fondateur"},
      {"Sent to the first rulers of the realm.", "Offert aux premiers souverains du royaume."},
  };
  // Callers get the table itself and no copy of it. The reference and the views in it hold until
  // the program shuts down, which lookUp() and translations() both rely on.
  return texts;
}

// Seeks a text exactly as it is given; a number at its end is the business of spoken(), which
// calls this with the number already cut off. The result is a string of its own, because the
// English may be a view into a buffer of the caller that does not live as long as the answer.
std::string lookUp(const std::string& language, std::string_view english) {
  // Only the exact code "fr" leads to the table: "FR" or "fr-CA" would get the English too. The
  // test comes first, so readers of English cost no search and do not cause the table to be built.
  if (language != "fr") return std::string(english);
  // The hash and the comparison go by the characters and not by their address, so a piece cut from
  // a text put together at run time finds the entry that was written as a literal.
  const auto found = french().find(english);
  // Both branches are views, so the choice copies no text; the string around it makes the one
  // copy. A miss gives back the wording that was asked for, so callers need not check whether a
  // translation exists.
  return std::string(found == french().end() ? english : found->second);
}

}  // namespace

// One entry serves every number: "Tribute of week 3" and "Tribute of week 12" are both sought as
// "Tribute of week ", and become "Tribut de la semaine 3" and "Tribut de la semaine 12". Only
// digits at the very end count. Those in "there is a camp at 417,400." stay part of the key, since
// a full stop follows them. Commas, points and signs are no digits, so a text that ended in
// "417,400" would be cut after the comma and sought with "417," at its end.
std::string spoken(const std::string& language, std::string_view english) {
  // Where the closing number starts, or the length of the text if it has none. In "Tribute of week
  // 3" the last character that is no digit is the space at index 15, so the number starts at 16,
  // and the text is 17 long. When the text is empty or all digits the search finds nothing and
  // returns npos, the greatest size_t; adding 1 wraps it round to 0, which is well defined for an
  // unsigned type.
  const std::size_t digits = english.find_last_not_of("0123456789") + 1;
  // 0 means that no wording stands before the number, and the full length that no number follows
  // the wording: "Sale" gives 4 of 4. In both cases the text is looked up whole. Cutting a text of
  // digits alone, such as "2024", would leave an empty key to look up.
  if (digits == 0 || digits == english.size()) return lookUp(language, english);
  // The digits are copied as characters and not read as a number, so leading zeros stay and no
  // length overflows. The space before the number belongs to the key, and the translation must end
  // in one as well, or the result would read "semaine3". The French also has to be worded so that
  // the number can come last. Where the front has no entry, the English front and its digits join
  // up again to the text as it came in.
  return lookUp(language, english.substr(0, digits)) + std::string(english.substr(digits));
}

// For callers that write to a player, such as retrieve() in the accounts, which fills the returned
// text with the e-mail and the code. That text is chosen at run time, so the compiler cannot check
// its placeholders: with one {} too few the code would be left out of the mail, with one too many
// the formatting would throw. The values go in by position, so the French must name the account
// first and the code second.
std::string spoken(const Player& reader, std::string_view english) { return spoken(reader.language(), english); }

// Gives the entries as the table has them: each {} is still unfilled, and a text that takes a
// number stands without it, as "Tribute of week " with its closing space. Whoever matches finished
// texts against this list must therefore cut off the closing digits first, as spoken() does. The
// order is that of a hash table and means nothing; sort the list where order matters.
std::vector<std::pair<std::string_view, std::string_view>> translations(std::string_view language) {
  // The same test as in lookUp(). A language added to one must be added to the other, or the list
  // and the spoken texts would disagree.
  if (language != "fr") return {};
  // The range constructor of the vector copies the pairs, but each pair holds only views of the
  // literals, so the list may outlive the call without owning any text.
  return {french().begin(), french().end()};
}

}  // namespace realm
