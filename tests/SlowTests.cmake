# Rough seconds of the longest tests, so that ctest starts them first in a build tree without timings of its
# own (a clean clone, CI): left to the end they would run alone while the other cores wait. Once the tree has
# run its tests, ctest goes by its own measured times. The tests made in tests/CMakeLists.txt carry theirs there.
set(slow_tests
    [=[Strategies/AutoPlayerDeterminismTest.SameSeedAndStrategyGiveTheSameSessions/"competent"]=] 90
    [=[AutoPlayerTest.CreditedMoneyIsInTheStoredProfile]=] 100
    [=[GameTourTest.ASessionFromTheMenuToTheResultAndBack]=] 60
    [=[Strategies/AutoPlayerDeterminismTest.SameSeedAndStrategyGiveTheSameSessions/"novice"]=] 50
    [=[SessionReplay.AWindowSessionReplaysHeadlessToTheSameSummaryAndProfile]=] 45
    [=[SessionReplay.PausesFocusLossAPurchaseAndALootBoxReplayAlike]=] 35
    [=[SessionReplayDeathTest.ACrashLeavesAReplayOfTheSessionUpToTheCrash]=] 25
    [=[AutoPlayerTest.IdleSessionEndsInGameOverAndCreditsTheProfile]=] 16
    [=[StandInGameSoak.MonkeySessionsOverManySeedsAllGetBackToTheMenu]=] 12
    [=[StandInGameTest.MemoryDoesNotGrowFromSessionToSession]=] 12
    [=[KillDuringSave.StoredProfileIsTheOldOrTheNewOneNeverLost]=] 10
    [=[Strategies/AutoPlayerDeterminismTest.SameSeedAndStrategyGiveTheSameSessions/"monkey"]=] 8
    [=[WindowTest.TheMainMenuIsWalkedAndPressedWithAVirtualController]=] 6
    [=[TwoWriters.NoSaveIsLostWhenTwoProcessesShareAStore]=] 5)
while(slow_tests)
    list(POP_FRONT slow_tests name seconds)
    # A name no longer found is passed over.
    set_tests_properties("${name}" PROPERTIES COST ${seconds})
endwhile()
