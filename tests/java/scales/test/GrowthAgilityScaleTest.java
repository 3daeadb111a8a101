package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.Collections;
import java.util.List;
import org.junit.Test;

public class GrowthAgilityScaleTest {
  private static final String TEMPLATE = Sheets.template("是", "否");
  private static final String BOTH_HIGH = "恭喜你，成长对于你基本取决于行动。";
  private static final String A_HIGH = "你属于干着急型，能看到很多变化，但没有足够的应变能力。";
  private static final String B_HIGH = "你应变力不错，但敏锐度不足，所以无法实现主动成长，但生存没有问题，因为你适应力强。";
  private static final String BOTH_LOW = "你随时都会有职业危机，因此，你必须行动起来了。";

  /** Ten answers: "是" on the items listed, "否" elsewhere. */
  private static String yesOn(int... items) {
    String[] answers = Collections.nCopies(10, "否").toArray(new String[0]);
    for (int item : items) answers[item - 1] = "是";
    return Sheets.answers(answers);
  }

  @Test
  public void oddItemsBuildAEvenItemsBAndBothPickTheVerdict() {
    Object[][] rows = {
      {"[]", "0", "0", BOTH_LOW},
      {yesOn(1, 3, 5), "6", "0", A_HIGH},
      {yesOn(1, 3), "4", "0", BOTH_LOW},
      {yesOn(2, 4, 6), "0", "6", B_HIGH},
      {yesOn(2, 4), "0", "4", BOTH_LOW},
      {yesOn(1, 3, 5, 2, 4, 6), "6", "6", BOTH_HIGH},
      {yesOn(1, 3, 5, 2, 4), "6", "4", A_HIGH},
      {yesOn(1, 3, 2, 4, 6), "4", "6", B_HIGH},
      {yesOn(1, 2, 3, 4, 5, 6, 7, 8, 9, 10), "10", "10", BOTH_HIGH},
      // Past the tenth item the answers still alternate between A and B.
      {Sheets.answers(Collections.nCopies(13, "是").toArray(new String[0])), "14", "12", BOTH_HIGH},
      {Sheets.answers("是 ", "Yes", "是", "", "是", "是是"), "4", "0", BOTH_LOW},
      {"[{\"checkItems\":\"是\"},{\"checkItems\":2},null,{\"CheckItems\":\"是\"},{\"checkItems\":\"是\"},{}]", "4", "2", BOTH_LOW},
    };
    for (Object[] row : rows) {
      Json.Obj document = Host.document(Deliverable.GrowthAgilityScale, (String) row[0], TEMPLATE);
      assertEquals("心理测试：你应对职场动荡的能力", document.get("scaleName"));
      List<String> expected = List.of("A总分=" + row[1], "B总分=" + row[2], "解读=" + row[3]);
      assertEquals((String) row[0], expected, Json.entry(document).pairs());
      Results.appended(document, TEMPLATE);
    }
  }
}
