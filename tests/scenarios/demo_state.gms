# Preferences, clock, device, and the event, log and sound reports.
load Demo
pref set demo.level 3
pref set-string demo.name "Ana Luisa"
expect pref demo.level 3
expect pref demo.name "Ana Luisa"
expect pref demo.missing absent
pref get demo.level
pref get demo.missing
pref dump

clock set 1700000000
clock zone 60
clock advance 3600
device language Spanish
device screen 1080 1920

# A follower without time stands still and says so once.
print log
set Ball SplineFollower.traversalTime 0
frames 3
expect log "SplineFollower on \"Ball\""
print log SplineFollower
expect no-event EventLevelStart
print events
print sounds
print scene
