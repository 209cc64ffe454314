# Rough seconds of the longest tests, so that ctest starts them first in a build tree without timings of its
# own (a clean clone, CI): left to the end they would run alone while the other cores wait. Once the tree has
# run its tests, ctest goes by its own measured times. The tests made in tests/CMakeLists.txt carry theirs there.
foreach(entry
        "AutoPlayerTest.SameSeedAndCompetentStrategyGiveTheSameSessions 60"
        "AutoPlayerTest.SameSeedAndNoviceStrategyGiveTheSameSessions 60"
        "AutoPlayerTest.SameSeedAndMonkeyStrategyGiveTheSameSessions 40"
        "AutoPlayerTest.CreditedMoneyIsInTheStoredProfile 100"
        "GameTourTest.ASessionFromTheMenuToTheResultAndBack 60"
        "SessionReplay.AWindowSessionReplaysHeadlessToTheSameSummaryAndProfile 45"
        "SessionReplay.PausesFocusLossAPurchaseAndALootBoxReplayAlike 35"
        "SessionReplayDeathTest.ACrashLeavesAReplayOfTheSessionUpToTheCrash 25"
        "AutoPlayerTest.IdleSessionEndsInGameOverAndCreditsTheProfile 16"
        "StandInGameSoak.MonkeySessionsOverManySeedsAllGetBackToTheMenu 12"
        "StandInGameTest.MemoryDoesNotGrowFromSessionToSession 12"
        "KillDuringSave.StoredProfileIsTheOldOrTheNewOneNeverLost 10"
        "WindowTest.TheMainMenuIsWalkedAndPressedWithAVirtualController 6"
        "TwoWriters.NoSaveIsLostWhenTwoProcessesShareAStore 5")
    string(REPLACE " " ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 seconds)
    # A name no longer found is passed over.
    set_tests_properties("${name}" PROPERTIES COST ${seconds})
endforeach()
