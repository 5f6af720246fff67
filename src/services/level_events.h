#pragma once
// The level events every analytics service receives, in the order the services expect them.
namespace level_events {

// Level start: sent to every service; the remote-configuration one only when it exists.
void started(int level);
// Win and restart: sent only while the remote-configuration component exists.
void completed(int level);
void restarted(int level);

}  // namespace level_events
