package com.qelvo.psychological.scalesJNI;

import java.nio.file.Path;

/** Stand-in for the host class: one native method per scale. */
public class XScale {
  public native String LearningDisabilityScale(String jsonArray, String resultJson);
  public native String FamilyEnvironmentScale(String jsonArray, String resultJson);
  public native String SleepQualityScale(String jsonArray, String resultJson);
  public native String AlienationScale(String jsonArray, String resultJson);
  public native String AttachmentScale(String jsonArray, String resultJson);
  public native String PerfectionismScale(String jsonArray, String resultJson);
  public native String TemperamentTypeScale(String jsonArray, String resultJson);
  public native String BehaviourStyleScale(String jsonArray, String resultJson);
  public native String PersonalityStyleScale(String jsonArray, String resultJson);
  public native String DepressionStatusScale(String jsonArray, String resultJson);
  public native String GrowthAgilityScale(String jsonArray, String resultJson);
  public native String GenderRoleScale(String jsonArray, String resultJson);
  public native String ChildSleepBreathingScale(String jsonArray, String resultJson);
  public native String SyndromeRatingScale(String jsonArray, String resultJson);
  public native String ApneaRiskScale(String jsonArray, String resultJson);
  public native String EpilepsyLifeQualityScale(String jsonArray, String resultJson);
  public native String NYLSScale(String jsonArray, String resultJson);
  public native String SITScale(String jsonArray, String resultJson);
  public native String SCL90Scale(String jsonArray, String resultJson);
  public native String MMPIKScale(String jsonArray, String resultJson);
  public native String PSSScale(String jsonArray, String resultJson);
  public native String ApprovalNeedScale(String jsonArray, String resultJson);
  public native String PRCAScale(String jsonArray, String resultJson);
  public native String MCApprovalNeedScale(String jsonArray, String resultJson);
  public native String APIUSScale(String jsonArray, String resultJson);
  public native String QLSCAScale(String jsonArray, String resultJson);
  public native String MMPILScale(String jsonArray, String resultJson);
  public native String QSAScale(String jsonArray, String resultJson);
  public native String ADSScale(String jsonArray, String resultJson);
  public native String MUNSHScale(String jsonArray, String resultJson);
  public native String AUDITScale(String jsonArray, String resultJson);
  public native String SCCSScale(String jsonArray, String resultJson);
  public native String PHQScale(String jsonArray, String resultJson);
  public native String SCSQScale(String jsonArray, String resultJson);
  public native String SDSScale(String jsonArray, String resultJson);
  public native String ITSScale(String jsonArray, String resultJson);
  public native String RDScale(String jsonArray, String resultJson);
  public native String PHCSSScale(String jsonArray, String resultJson);

  /** Loads one deliverable's library from a folder of built libraries. */
  public static void load(Path folder, Deliverable deliverable) {
    System.load(folder.resolve(deliverable.libraryName()).toAbsolutePath().toString());
  }
}
