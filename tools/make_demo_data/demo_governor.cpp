#include "demo_governor.h"

#include <set>
#include <string>
#include <vector>

#include "demo_file.h"
#include "fixtures/audio_files.h"
#include "demo_snapshots.h"
#include "fixtures/governor_files.h"
#include "fixtures/riff_writer.h"
#include "screens/port/governor_dialogue.h"

namespace {

struct TextFile {
  const char* name;
  std::vector<std::string> lines;
};

std::vector<std::string> Six(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
  return {a, b, c, d, e, f};
}

// The files as the game names them; the tree spells the folder in its own
// case, and the path layer finds it.
std::vector<TextFile> TextFiles() {
  return {
      {"Greets.txt",
       Six("Good day, Captain. What brings you to my door?", "Be seated, sir. I can spare you a moment.",
           "Ah, the captain whose sails were sighted at dawn.", "Welcome. Speak plainly; my time is short.",
           "You are expected, Captain. Come in.", "The harbour master told me of your arrival.")},
      {"Leader_Greets.txt", Six("You stand before the commander of this coast.", "State your business to the general.",
                                "I lead here, Captain. Choose your words.", "The council sent you to me, then.",
                                "A sea captain in my hall. How unusual.", "Sit. I have heard of you.")},
      {"Soldier_Greets.txt",
       Six("The garrison commander will see you.", "Report, Captain.", "Keep it brief, sailor.",
           "The colonel is listening.", "Speak, and stand straight.", "What does the sea want of the fort?")},
      {"Pirate_Greets.txt", Six("Well, well. Another sea dog at my table.", "Sit, and keep your hand off your blade.",
                                "You have the look of a profitable man.", "Speak quick, or drink and go.",
                                "Come for the rum or for the gold?", "My brethren say you sail well.")},
      {"Coward_Reaction.txt",
       Six("Please, there is no need for anger!", "I want no trouble, Captain.", "Guards? Guards!",
           "Let us be calm, I beg you.", "I shall do as you ask.", "Oh dear, oh dear.")},
      {"Greedy_Reaction.txt",
       Six("And what would that be worth to me?", "Gold speaks louder than words.", "Interesting.",
           "A generous man, I see.", "Perhaps an arrangement can be made.", "Show me the coin.")},
      {"Law_Reaction.txt", Six("The law is the law, Captain.", "That is not how things are done here.", "Improper.",
                               "I shall see it is recorded.", "Very correct of you.", "Justice will be served.")},
      {"Dis_Reaction.txt", Six("Hmph.", "I have heard better offers.", "Is that all?", "You try my patience.",
                               "As you wish.", "Leave me be.")},
      {"Proud_Reaction.txt", Six("You forget to whom you speak.", "I am not to be trifled with.", "Insolence!",
                                 "Flattery suits you.", "My family has served for generations.", "Naturally.")},
      {"War_Reaction.txt",
       Six("Our enemies will pay dearly.", "The war goes badly.", "More ships, that is what we need.",
           "You fight well, they say.", "Victory is near.", "To arms!")},
      {"Leader_Coward_Reaction.txt", Six("Let us not be hasty.", "My men are few.", "Please, no quarrel.",
                                         "Whatever you say.", "I yield the point.", "Peace, Captain.")},
      {"Leader_Greedy_Reaction.txt", Six("A leader must fill his coffers.", "What is in it for me?",
                                         "Pay, and it is done.", "Now you speak my tongue.", "A fair price.", "More.")},
      {"Leader_Law_Reaction.txt",
       Six("Order must be kept.", "No exceptions.", "By the book.", "Proper.", "I approve.", "It is written.")},
      {"Leader_Dis_Reaction.txt", Six("Bah.", "Not today.", "Go away.", "Hardly.", "If I must.", "Enough.")},
      {"Leader_Proud_Reaction.txt",
       Six("I command here.", "Kneel, if you are wise.", "How dare you.", "Well said.", "Of course.", "As befits me.")},
      {"Leader_War_Reaction.txt", Six("Every ship counts.", "The enemy is at the gates.", "We march at dawn.",
                                      "A good fighter.", "Glory awaits.", "Fire!")},
      {"Soldier_Reaction.txt",
       Six("Yes, sir.", "Understood.", "At once.", "Not possible.", "Orders are orders.", "Dismissed.")},
      {"Leader_Reaction.txt", Six("So be it.", "I shall consider it.", "No.", "Yes.", "Perhaps.", "Go on.")},
      {"Pirate_Reaction.txt",
       Six("Arr.", "Har! Good one.", "Watch yourself.", "Now that is piracy.", "Drink up.", "Ye've got nerve.")},
      {"farewell.txt",
       {"Farewell, Captain.", "Fair winds.", "Go with God.", "Until we meet again.", "Good sailing.", "Mind the reefs.",
        "My door is open.", "Do not return empty-handed.", "Off with you.", "Safe passage.", "Remember our talk.",
        "Good day.", "The tide waits for no one.", "May the sea be kind."}},
      {"reply.txt",
       {"The governor listens politely but grants you nothing.", "The governor hands you a letter of introduction to ",
        "The governor has a task for you, should you accept it.",
        "The governor offers you a pardon from the authorities of all ",
        "The governor offers you a letter of marque against the enemies of the crown.",
        "The governor offers to sell you arms from the fort's stores.",
        "The governor shows you an old chart of a buried hoard.",
        "The governor tells you that good prices are paid for",
        "The governor grants you special terms of trade in this town.", ", a post that pays you ",
        "The governor signs papers to transfer marines and pistols to your command.",
        "The governor presents you with the title deed to a fine estate.",
        "The governor grants you the freedom of the town."}},
      {"titles.txt",
       {"Lord High Admiral of the Station",
        "Collector of Customs",
        "Captain of the Port",
        "Keeper of ",
        "Surveyor of the Coast",
        "Master of the Ordnance",
        "Commissioner of Prizes",
        "Warden of the Reefs",
        "Judge of the Admiralty Court",
        "Paymaster of the Fleet",
        "Inspector of Fortifications",
        "Registrar of Shipping",
        "Steward of the Crown Lands",
        "Master of the Mint",
        "Agent for Prisoners",
        "Clerk of the Cheque",
        "Victualler of the Squadron",
        "Harbour Pilot Royal",
        "Provost Marshal",
        "Envoy to the Natives"}},
  };
}

// The greeting and farewell movies' suffixes besides the mood suffixes.
const char* const kMovieSuffixes[] = {"neut.smk", "ang.smk",   "cont.smk", "host.smk",
                                      "fre.smk",  "host2.smk", "jov.smk",  "fre2.smk"};

// One or two frames of the variant's colour, a shade on for the second.
bool WriteMovies(const std::filesystem::path& root, int variant) {
  std::string v = std::to_string(variant);
  bool ok = true;
  for (size_t s = 0; s < std::size(kMovieSuffixes); ++s) {
    uint8_t colour = static_cast<uint8_t>(32 + variant * 4);
    std::vector<uint8_t> frames =
        s % 2 == 0 ? std::vector<uint8_t>{colour} : std::vector<uint8_t>{colour, uint8_t(colour + 1)};
    ok = ok && WriteDemoFile(root / "video" / ("G" + v) / ("g" + v + kMovieSuffixes[s]), WriteGovernorMovie(frames));
  }
  return ok;
}

// Half a second of a murmur, 16-bit stereo as the speech stream plays it.
std::vector<uint8_t> DemoSpeech() { return MusicWav(MusicSamples(10, 11025)); }

std::string TreePath(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

}  // namespace

bool WriteDemoGovernor(const std::filesystem::path& root) {
  bool ok = true;
  for (const TextFile& f : TextFiles()) {
    std::string text = WriteGovernorTextFile(static_cast<int32_t>(f.lines.size()), f.lines);
    ok = ok && WriteDemoFile(root / "data" / "GovernorText" / f.name, std::vector<uint8_t>(text.begin(), text.end()));
  }
  std::set<int> variants;
  std::set<std::string> speech;
  for (const OriginalGovernorYearRecord& g : DemoGovernorRecords()) {
    variants.insert(SelectGovernorDialogueVariantOf(g));
    for (int8_t mood = 1; mood <= static_cast<int8_t>(kGovernorMoods); ++mood)
      for (int32_t score : {0, 5})
        if (const char* path = SelectGovernorAuxiliaryTextForResponse(&g, score, mood)) speech.insert(TreePath(path));
  }
  for (int v : variants) ok = ok && WriteMovies(root, v);
  std::vector<uint8_t> murmur = DemoSpeech();
  for (const std::string& path : speech) ok = ok && WriteDemoFile(root / path, murmur);
  return ok;
}
