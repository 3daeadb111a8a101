package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import org.junit.Test;

public class ChildSleepBreathingScaleTest {
  private static final String TEMPLATE = Sheets.template("Y", "n", "不知道");
  private static final String POSITIVE = "阳性,存在儿童睡眠相关呼吸障碍风险较高。";
  private static final String NEGATIVE = "阴性,不存在儿童睡眠相关呼吸障碍。";

  /** `yes` answers "Y", `no` answers "n", then `other` answers "不知道". */
  private static String sheet(int yes, int no, int other) {
    List<String> answers = new ArrayList<>(Collections.nCopies(yes, "Y"));
    answers.addAll(Collections.nCopies(no, "n"));
    answers.addAll(Collections.nCopies(other, "不知道"));
    return Sheets.answers(answers.toArray(new String[0]));
  }

  @Test
  public void scoresTheShareOfYesAmongYesAndNo() {
    String[][] rows = {
      {sheet(8, 14, 0), ".36", POSITIVE},
      {sheet(7, 15, 0), ".32", NEGATIVE},
      {sheet(7, 14, 1), ".33", POSITIVE},
      {sheet(33, 67, 0), ".33", NEGATIVE},
      {sheet(0, 22, 0), ".00", NEGATIVE},
      {sheet(22, 0, 0), "1.00", POSITIVE},
      {sheet(1, 7, 14), ".13", NEGATIVE},
      // Past the 22nd item answers still count.
      {sheet(10, 20, 0), ".33", POSITIVE},
      // No "Y" or "n" at all: no share, read as none.
      {"[]", ".00", NEGATIVE},
      {Sheets.answers("N", "y", "不知道", "", "Y ", "n "), ".00", NEGATIVE},
      {Sheets.answers("Y", "N", "N", "n"), ".50", POSITIVE},
      {"[{\"checkItems\":\"Y\"},{\"checkItems\":1},null,{\"CHECKITEMS\":\"n\"},{\"checkItems\":\"n\"},{}]", ".33", POSITIVE},
    };
    for (String[] row : rows) {
      Json.Obj document = Host.document(Deliverable.ChildSleepBreathingScale, row[0], TEMPLATE);
      assertEquals("儿科睡眠问卷：睡眠相关呼吸障碍分量表", document.get("scaleName"));
      List<String> expected = List.of("总分=" + row[1], "解读=" + row[2]);
      assertEquals(row[0], expected, Json.entry(document).pairs());
      Results.appended(document, TEMPLATE);
    }
  }
}
