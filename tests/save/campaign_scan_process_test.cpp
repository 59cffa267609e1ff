// The load check against a lock another process holds on the slot file.
#include <fcntl.h>
#include <sys/wait.h>

#include "campaign_load_fixture.h"

TEST_F(CampaignLoad, ASaveLockedByAnotherProcessCannotBeFrozen) {
  SlotFile file = WriteSlotFile(SampleSlotCampaign(kNodes));
  Put(kSlot, file.bytes);
  int ready[2];
  int release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int held = open(kSlot, O_RDWR);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    char byte = fcntl(held, F_OFD_SETLK, &lock) == 0 ? 'y' : 'n';
    if (write(ready[1], &byte, 1) != 1) _exit(2);
    if (read(release[0], &byte, 1) < 0) _exit(2);
    _exit(0);
  }
  char locked = 0;
  ASSERT_EQ(read(ready[0], &locked, 1), 1);
  ASSERT_EQ(locked, 'y');
  ExpectRefused(file.bytes, "save-guard: refusing campaign load because the save could not be frozen");
  EXPECT_EQ(write(release[1], "x", 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
  for (int descriptor : {ready[0], ready[1], release[0], release[1]}) close(descriptor);

  int accepted = -1;
  int descriptor = Check(file.bytes, &accepted);
  EXPECT_EQ(accepted, 1) << "the lock went with the other process";
  OriginalClose(descriptor);
}
