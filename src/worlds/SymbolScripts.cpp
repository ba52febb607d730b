/*
 * Builds the table of library symbols whose timelines carry frame scripts, and registers one
 * factory per entry that makes a ScriptedSymbol with that entry's name and scripts. The factory
 * runs whenever the library asks for that class name, so every copy of a listed symbol gets the
 * same scripts. Frame numbers in the table count from 1; ScriptedSymbol shifts them to the clip's
 * zero-based frame scripts.
 */
#include "worlds/SymbolScripts.h"

#include "platform/value/Create.h"

namespace worlds {

namespace {
using K = FrameScript::Kind;
// The game's own clips live in one package of the library.
std::string clip(const char* name) {
    // Puts a name under the game's clip package, e.g. clip("tx_407") gives
    // "DolmTheBrok_clips::tx_407"; the last two table entries are written without it and keep
    // their plain names.
    return std::string("DolmTheBrok_clips::") + name;
}
}  // namespace

const std::vector<SymbolScripts>& symbolScripts() {
    // A function-local static, built on the first call and kept until the program ends. Each entry
    // is {frame, kind, n}, with n left at 0 for Stop and BackToStart. A symbol with two scripts,
    // such as {1, Stop} and {113, Stop}, rests on frame 1 and, once played, stops again at 113.
    // {1, Stop}, {92, BackToStart} rests on frame 1 and, once played, returns there at 92. For {1,
    // RandomCeiling, 20} a random value of 0.42 gives ceil(8.4) = 9; a value of 0 gives frame 0,
    // which plays from frame 1.
    static const std::vector<SymbolScripts> kTable = {
        {clip("KopievanSymbool3_272"), {{1, K::Stop}}},
        {clip("Kopievancontinuebutcopy102_138"), {{1, K::Stop}}},
        {clip("Kopievancontinuebutcopy10_137"), {{1, K::Stop}}},
        {clip("Kopievankluisje_293"), {{1, K::Stop}}},
        {clip("Kopievankluisje_324"), {{1, K::Stop}}},
        {clip("Symbool13_187"), {{1, K::Stop}}},
        {clip("Symbool1_271"), {{1, K::Stop}}},
        {clip("Symbool1_278"), {{1, K::Stop}}},
        {clip("Symbool35_511"), {{1, K::Stop}}},
        {clip("_koe_hoofd_336"), {{1, K::Stop}}},
        {clip("achtergrondje_282"), {{1, K::Stop}}},
        {clip("arm1_251"), {{1, K::Stop}}},
        {clip("arm1_455"), {{1, K::Stop}}},
        {clip("arm2_252"), {{1, K::Stop}}},
        {clip("arm2_454"), {{1, K::Stop}}},
        {clip("beenkraai_456"), {{1, K::Stop}}},
        {clip("biefje_331"), {{1, K::Stop}}},
        {clip("biefje_382"), {{1, K::Stop}}},
        {clip("bolletje_253"), {{1, K::Stop}}},
        {clip("breien_254"), {{1, K::Stop}}},
        {clip("darkwoman_184"), {{1, K::Stop}}},
        {clip("deuere_274"), {{1, K::Stop}}},
        {clip("dingMC_485"), {{1, K::Stop}}},
        {clip("dingMC_58"), {{1, K::Stop}}},
        {clip("eend_470"), {{1, K::Stop}}},
        {clip("eend_hoofd_471"), {{1, K::Stop}}},
        {clip("eend_hoofd_476"), {{1, K::Stop}}},
        {clip("geizcht_244"), {{1, K::Stop}}},
        {clip("orrick_bek_380"), {{1, K::Stop}}},
        {clip("orrickhoofd_379"), {{1, K::Stop}}},
        {clip("orricksa_388"), {{1, K::Stop}}},
        {clip("headea_353"), {{1, K::Stop}}},
        {clip("hersens_194"), {{1, K::Stop}}},
        {clip("klok_vlak_398"), {{1, K::Stop}}},
        {clip("kluisklink_238"), {{1, K::Stop}}},
        {clip("ladefront1_270"), {{1, K::Stop}}},
        {clip("ladefront1_277"), {{1, K::Stop}}},
        {clip("lampjeMachine_190"), {{1, K::Stop}}},
        {clip("lisjfdf_401"), {{1, K::Stop}}},
        {clip("memorycard_281"), {{1, K::Stop}}},
        {clip("memorycard_290"), {{1, K::Stop}}},
        {clip("memorycard_291"), {{1, K::Stop}}},
        {clip("object_283"), {{1, K::Stop}}},
        {clip("peddel_497"), {{1, K::Stop}}},
        {clip("performancebutton_139"), {{1, K::Stop}}},
        {clip("praatWOlkje_256"), {{1, K::Stop}}},
        {clip("praatWolkas_443"), {{1, K::Stop}}},
        {clip("tand1_300"), {{1, K::Stop}}},
        {clip("tand1_308"), {{1, K::Stop}}},
        {clip("tand1_309"), {{1, K::Stop}}},
        {clip("tand1_310"), {{1, K::Stop}}},
        {clip("tand1_314"), {{1, K::Stop}}},
        {clip("tand1_315"), {{1, K::Stop}}},
        {clip("tand1_316"), {{1, K::Stop}}},
        {clip("tand1_317"), {{1, K::Stop}}},
        {clip("tand2_301"), {{1, K::Stop}}},
        {clip("tand2_311"), {{1, K::Stop}}},
        {clip("tand2_312"), {{1, K::Stop}}},
        {clip("tand2_313"), {{1, K::Stop}}},
        {clip("tand3_299"), {{1, K::Stop}}},
        {clip("tand3_302"), {{1, K::Stop}}},
        {clip("tand3_303"), {{1, K::Stop}}},
        {clip("tand3_304"), {{1, K::Stop}}},
        {clip("tand3_305"), {{1, K::Stop}}},
        {clip("tand3_306"), {{1, K::Stop}}},
        {clip("tand3_307"), {{1, K::Stop}}},
        {clip("tepel_431"), {{1, K::Stop}}},
        {clip("tepel_435"), {{1, K::Stop}}},
        {clip("tepel_437"), {{1, K::Stop}}},
        {clip("trilhoofd_377"), {{1, K::Stop}}},
        {clip("tx_407"), {{1, K::Stop}}},
        {clip("vliesjes_473"), {{1, K::Stop}}},
        {clip("vrouwBed_243"), {{1, K::Stop}}},
        {clip("wall1_33"), {{1, K::Stop}}},
        {clip("wall1_37"), {{1, K::Stop}}},
        {clip("wiel_draad_365"), {{1, K::Stop}}},
        {clip("baard_416"), {{1, K::Stop}, {113, K::Stop}}},
        {clip("bandje_186"), {{1, K::Stop}, {89, K::Stop}}},
        {clip("bedieningspaneel_192"), {{1, K::Stop}, {2, K::Stop}}},
        {clip("lisjfdf_351"), {{1, K::Stop}, {9, K::Stop}}},
        {clip("spinneweb_263"), {{1, K::Stop}, {45, K::Stop}}},
        {clip("telefoon_403"), {{1, K::Stop}, {34, K::Stop}}},
        {clip("strikje_131"), {{10, K::Stop}}},
        {clip("strikje_130"), {{20, K::Stop}}},
        {clip("strikje_133"), {{20, K::Stop}}},
        {clip("strikje_134"), {{20, K::Stop}}},
        {clip("strikje_149"), {{20, K::Stop}}},
        {clip("strikje_151"), {{20, K::Stop}}},
        {clip("butMakewhite_144"), {{30, K::Stop}}},
        {clip("whiteBlink_113"), {{36, K::Stop}}},
        {clip("darkwoman_183"), {{176, K::Stop}}},
        {clip("gezicht_245"), {{1, K::Stop}, {92, K::BackToStart}}},
        {clip("hersens_bal_198"), {{1, K::RandomNearest, 5}}},
        {clip("waterschuim_188"), {{1, K::RandomNearest, 10}}},
        {clip("witRaam_163"), {{1, K::RandomNearest, 10}}},
        {clip("hersenen_196"), {{1, K::RandomNearest, 20}}},
        {clip("oogjesasas_415"), {{10, K::RandomNearest, 200}}},
        {clip("koe_oog_337"), {{15, K::RandomNearest, 200}}},
        {clip("vonkje2_279"), {{1, K::RandomCeiling, 20}}},
        {clip("whitenoise_414"), {{16, K::RandomCeiling, 13}}},
        {"inventVakje_kopie", {{1, K::Stop}}},
        {"motMC", {{1, K::RandomCeiling, 10}}},
    };
    // Returned by reference: the factories below keep references to its entries, so it has to
    // outlive every registration.
    return kTable;
}

void registerScriptedSymbols(platform::ClassRegistry& registry) {
    // Each lambda captures its entry by reference, and that reference stays valid because the
    // table is the static above.
    for (const auto& symbol : symbolScripts())
        registry.registerFactory(symbol.name, [&symbol](platform::Args) -> platform::ObjectRef {
            // Every request makes a new clip. The name passed in is also what the clip reports as
            // its class name.
            return platform::create<ScriptedSymbol>(symbol.name, symbol.scripts);
        });
}

}  // namespace worlds
